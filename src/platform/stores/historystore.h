// SPDX-FileCopyrightText: 2026 Ombrano developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <utility>

// A page of the history: its address, the title it last had, when it was
// last visited and how many times.
struct HistoryPage {
    QString address;
    QString title;
    QDateTime lastVisit;
    int visits = 0;

    bool operator==(const HistoryPage &) const = default;
};

// Every page visited in any browser window, kept across runs. A search
// matches the typed words (all of them, anywhere in the title or the
// address) without regard to case or accents, by searchtext's rules.
class HistoryStore
{
public:
    virtual ~HistoryStore() = default;

    // Counts a visit to the address at that time; a title that is not empty
    // becomes the page's title. Returns at once: the visit may reach the
    // disk later (flush waits for it). Never fails; a store that cannot
    // write logs why.
    virtual void recordVisit(const QString &address, const QString &title, const QDateTime &when) = 0;

    // The page's title settled or changed; a page not in the history is left
    // out. Returns at once, as recordVisit.
    virtual void updateTitle(const QString &address, const QString &title) = 0;

    // The pages that match the typed text (every page for empty text),
    // latest visit first, skipping `offset` of them and giving at most
    // `limit`. Empty when the store cannot be read.
    virtual QList<HistoryPage> search(const QString &text, int offset, int limit) const = 0;

    // The pages to offer for what is being typed into an address box: those
    // that match, the most visited first, then the latest visited.
    virtual QList<HistoryPage> suggest(const QString &text, int limit) const = 0;

    // Removes the pages, with all their visits. Throws Failure when the
    // store could not remove them.
    virtual void remove(const QStringList &addresses) = 0;

    // Removes every visit at or after `from`, or every visit when `from` is
    // not valid; a page left without visits goes, the others keep their
    // earlier visits. Throws Failure as remove does.
    virtual void clearFrom(const QDateTime &from) = 0;

    // Waits until every visit and title given before is on the disk (or
    // has failed).
    virtual void flush() const = 0;

    // Told, after a removal, which pages are no longer in the history (or
    // that none is left, when all is true): the web engine forgets that
    // their links were visited.
    using Forgotten = std::function<void(const QStringList &addresses, bool all)>;
    void onForgotten(Forgotten handler) { m_forgotten = std::move(handler); }

protected:
    void forgot(const QStringList &addresses, bool all) const
    {
        if (m_forgotten && (all || !addresses.isEmpty()))
            m_forgotten(addresses, all);
    }

private:
    Forgotten m_forgotten;
};
