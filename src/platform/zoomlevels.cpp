// SPDX-FileCopyrightText: 2026 Ombrano developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "zoomlevels.h"

#include "failure.h"
#include "logging.h"
#include "settingsstore.h"

#include <QUrl>

#include <algorithm>

namespace {

const QString application = QStringLiteral("Ombrano");
const QString section = QStringLiteral("Zoom");
// No host can be written this way, so the local files' entry never meets a
// site's.
const QString localFiles = QStringLiteral("file:");

} // namespace

ZoomLevels::ZoomLevels(SettingsStore &store, QObject *parent) : QObject(parent), m_store(store)
{ }

const QList<int> &ZoomLevels::steps()
{
    static const QList<int> all {25, 33, 50, 67, 75, 80, 90, 100, 110, 125, 150, 175, 200, 250, 300, 400, 500};
    return all;
}

int ZoomLevels::stepUp(int percent)
{
    const auto next = std::upper_bound(steps().cbegin(), steps().cend(), percent);
    return next == steps().cend() ? largest : *next;
}

int ZoomLevels::stepDown(int percent)
{
    const auto next = std::lower_bound(steps().cbegin(), steps().cend(), percent);
    return next == steps().cbegin() ? smallest : *(next - 1);
}

int ZoomLevels::bounded(int percent)
{
    return std::clamp(percent, smallest, largest);
}

QString ZoomLevels::siteOf(const QString &address)
{
    const QUrl url(address.trimmed());
    if (url.isLocalFile())
        return localFiles;
    if (url.scheme().compare(QLatin1String("about"), Qt::CaseInsensitive) == 0)
        return {};
    return url.host().toLower();
}

int ZoomLevels::level(const QString &site) const
{
    return site.isEmpty() ? normal : levels().value(site, normal);
}

void ZoomLevels::setLevel(const QString &site, int percent)
{
    if (site.isEmpty())
        return;
    percent = bounded(percent);
    if (level(site) == percent)
        return;
    if (percent == normal)
        m_levels->remove(site);
    else
        m_levels->insert(site, percent);
    emit changed(site, percent);
    // A store that refuses (one that can only be read, of which the user was
    // told at the start) costs the level only its keeping past this run.
    if (const auto failure = firstFailure([&] {
            if (percent == normal)
                m_store.remove(application, section, site);
            else
                m_store.write(application, section, site, QString::number(percent));
        }))
        qCWarning(lcOmbrano) << "zoom level of" << site << "not kept:" << *failure;
}

const QHash<QString, int> &ZoomLevels::levels() const
{
    if (!m_levels) {
        m_levels.emplace();
        // A value that is no number is left out; one out of bounds is
        // brought within them.
        for (const auto &[site, value] : m_store.list(application, section)) {
            bool isNumber = false;
            const int percent = value.toInt(&isNumber);
            if (isNumber && !site.isEmpty())
                m_levels->insert(site.toLower(), bounded(percent));
        }
    }
    return *m_levels;
}
