// SPDX-FileCopyrightText: 2026 Ombrano developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "failure.h"
#include "historystore.h"
#include "searchtext.h"

#include <QHash>
#include <QPair>

#include <algorithm>

// The history in memory, matching as the real one does. Every call acts at
// once; refuses makes removals fail, as a store that cannot write does.
class FakeHistoryStore : public HistoryStore
{
public:
    // Every visit, in the order given.
    QList<QPair<QString, QDateTime>> visits;
    // When set, remove and clearFrom throw a Failure before they change anything.
    bool refuses = false;
    // What the store said it forgot, in order: the addresses, or "*" for all.
    QStringList forgotten;

    // Hooks the store's own forgotten notification so every report is recorded. Forgetting all is
    // recorded as "*".
    FakeHistoryStore()
    {
        onForgotten([this](const QStringList &addresses, bool all) {
            forgotten.append(all ? QStringList {QStringLiteral("*")} : addresses);
        });
    }

    // An empty title leaves any title known for the address in place.
    void recordVisit(const QString &address, const QString &title, const QDateTime &when) override
    {
        visits.append({address, when});
        if (!title.isEmpty())
            m_titles[address] = title;
    }
    // Titles are kept only for addresses already titled or visited; an unknown address is ignored.
    void updateTitle(const QString &address, const QString &title) override
    {
        if (m_titles.contains(address) || contains(address))
            m_titles[address] = title;
    }
    // Newest visit first. The stable sort keeps the order of first visit between equal times, and
    // mid returns an empty list when offset is past the end.
    QList<HistoryPage> search(const QString &text, int offset, int limit) const override
    {
        QList<HistoryPage> found = matching(text);
        std::stable_sort(found.begin(), found.end(),
                         [](const HistoryPage &a, const HistoryPage &b) { return a.lastVisit > b.lastVisit; });
        return found.mid(offset, limit);
    }
    // Most visited first, then newest. It returns at most limit pages.
    QList<HistoryPage> suggest(const QString &text, int limit) const override
    {
        QList<HistoryPage> found = matching(text);
        std::stable_sort(found.begin(), found.end(), [](const HistoryPage &a, const HistoryPage &b) {
            return a.visits != b.visits ? a.visits > b.visits : a.lastVisit > b.lastVisit;
        });
        return found.mid(0, limit);
    }
    // Only addresses that had visits are reported. A duplicate in the list is reported once,
    // because its second occurrence is already gone. Titles stay.
    void remove(const QStringList &addresses) override
    {
        refuseIfAsked();
        QStringList removed;
        for (const QString &address : addresses) {
            if (contains(address))
                removed.append(address);
            visits.removeIf([&](const auto &visit) { return visit.first == address; });
        }
        forgot(removed, false);
    }
    void clearFrom(const QDateTime &from) override
    {
        refuseIfAsked();
        // An invalid time means clear everything; this is reported as forgetting all.
        if (!from.isValid()) {
            visits.clear();
            forgot({}, true);
            return;
        }
        QStringList touched;
        for (const auto &visit : std::as_const(visits)) {
            // Collects each address with a visit at or after from, once.
            if (visit.second >= from && !touched.contains(visit.first))
                touched.append(visit.first);
        }
        visits.removeIf([&](const auto &visit) { return visit.second >= from; });
        // Addresses that keep older visits are not forgotten. With visits at 9:00 and 11:00 and
        // from at 10:00, the address keeps 9:00 and is not reported.
        touched.removeIf([this](const QString &address) { return contains(address); });
        forgot(touched, false);
    }
    // Every call already acts at once, so there is nothing to write out.
    void flush() const override { }

    bool contains(const QString &address) const
    {
        return std::any_of(visits.begin(), visits.end(), [&](const auto &visit) { return visit.first == address; });
    }
    QString title(const QString &address) const { return m_titles.value(address); }

private:
    // Folds the visits into one page per address, in order of first appearance. Each page counts
    // its visits and keeps the latest time.
    QList<HistoryPage> pages() const
    {
        QList<HistoryPage> result;
        for (const auto &visit : visits) {
            auto page = std::find_if(result.begin(), result.end(),
                                     [&](const HistoryPage &p) { return p.address == visit.first; });
            if (page == result.end()) {
                result.append({visit.first, m_titles.value(visit.first), visit.second, 1});
            } else {
                ++page->visits;
                page->lastVisit = std::max(page->lastVisit, visit.second);
            }
        }
        return result;
    }
    QList<HistoryPage> matching(const QString &text) const
    {
        const QStringList words = searchtext::words(text);
        QList<HistoryPage> found = pages();
        found.removeIf([&](const HistoryPage &page) {
            // Every word must occur in the folded title or address. The newline keeps a match from
            // spanning the join.
            return !searchtext::containsAll(
                searchtext::fold(page.title) + QLatin1Char('\n') + searchtext::fold(page.address), words);
        });
        return found;
    }
    void refuseIfAsked() const
    {
        if (refuses)
            throw Failure(QStringLiteral("O histórico não pôde ser alterado"));
    }

    QHash<QString, QString> m_titles;
};
