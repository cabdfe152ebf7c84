// SPDX-FileCopyrightText: 2026 Ombrano developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QHash>
#include <QList>
#include <QObject>
#include <QString>

#include <optional>

class SettingsStore;

// The zoom of pages, kept per site in the settings store: every window
// showing a site shows it at the site's level, now and after a restart. A
// site is an address's host; every local file belongs to one site of its
// own. Addresses of no site (about:, data:, the program's own pages) keep
// no level: they open at 100 %.
class ZoomLevels : public QObject
{
    Q_OBJECT
public:
    static constexpr int normal = 100;
    static constexpr int smallest = 25;
    static constexpr int largest = 500;

    explicit ZoomLevels(SettingsStore &store, QObject *parent = nullptr);

    // The levels the zoom keys step through, in percent, smallest first.
    static const QList<int> &steps();
    // The next step above (below) the level; the largest (smallest) step
    // stays where it is, and a level between steps goes to the nearest step
    // in that direction.
    static int stepUp(int percent);
    static int stepDown(int percent);
    // The level brought within smallest and largest.
    static int bounded(int percent);
    // The site of an address: its host in lower case, the one site of the
    // local files, or empty for an address of no site.
    static QString siteOf(const QString &address);

    // The site's level; 100 for a site of none kept and for no site. The
    // store is read once, at the first question.
    int level(const QString &site) const;
    // Keeps the level (bounded) for the site and tells every window showing
    // it through changed; at 100 % the site keeps no entry. A site that is
    // empty keeps nothing and tells nobody. A level the store refuses holds
    // for this run of the program, and the refusal is logged.
    void setLevel(const QString &site, int percent);

signals:
    void changed(const QString &site, int percent);

private:
    const QHash<QString, int> &levels() const;

    SettingsStore &m_store;
    mutable std::optional<QHash<QString, int>> m_levels;
};
