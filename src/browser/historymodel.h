// SPDX-FileCopyrightText: 2026 Ombrano developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "historystore.h"

#include <QAbstractListModel>
#include <QDate>

class Clock;

// The history as the history window lists it: the pages that match the
// search text, latest visit first, under a header for each day ("Hoje",
// "Ontem", then the date). Pages are asked of the store a batch at a time,
// as the list scrolls down to them, so a long history costs no more to
// show than its first screen.
class HistoryModel : public QAbstractListModel
{
    Q_OBJECT
public:
    enum Role { AddressRole = Qt::UserRole + 1, HeaderRole };

    HistoryModel(HistoryStore &store, Clock &clock, QObject *parent = nullptr);

    // Lists the pages that match the text from the start.
    void setSearchText(const QString &text);
    // Lists them again, as the store holds them now.
    void reload();

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    bool canFetchMore(const QModelIndex &parent) const override;
    void fetchMore(const QModelIndex &parent) override;

    // The header of a day's pages, seen from the day given as today.
    static QString dayHeader(const QDate &day, const QDate &today);

private:
    struct Row {
        QString header; // a day's header; empty for a page
        HistoryPage page;
    };
    void append(const QList<HistoryPage> &pages);

    HistoryStore &m_store;
    Clock &m_clock;
    QString m_text;
    QDate m_today;
    QList<Row> m_rows;
    int m_fetched = 0; // pages asked of the store so far
    bool m_complete = false;
};
