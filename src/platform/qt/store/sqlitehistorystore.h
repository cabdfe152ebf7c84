// SPDX-FileCopyrightText: 2026 Ombrano developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "historystore.h"
#include "historywriter.h"

#include <QString>
#include <QVariantList>

// The history in one SQLite file, readable by its owner only. Visits and
// titles are written on a thread of their own; searches and removals run
// on the caller's thread through a connection of its own, beside the
// writer. A damaged file is kept beside the new one under a dated name.
class SqliteHistoryStore : public HistoryStore
{
public:
    explicit SqliteHistoryStore(const QString &path);
    ~SqliteHistoryStore() override;

    // The history beside the settings store.
    static QString pathBeside(const QString &settingsFile);

    // Whether the file could be opened (waits for the writer to open it).
    bool isOpen() const;

    void recordVisit(const QString &address, const QString &title, const QDateTime &when) override;
    void updateTitle(const QString &address, const QString &title) override;
    QList<HistoryPage> search(const QString &text, int offset, int limit) const override;
    QList<HistoryPage> suggest(const QString &text, int limit) const override;
    void remove(const QStringList &addresses) override;
    void clearFrom(const QDateTime &from) override;
    void flush() const override;

private:
    bool readable() const;
    QList<HistoryPage> query(const QString &text, const QString &order, int offset, int limit) const;
    QList<HistoryPage> fetch(const QString &statement, const QVariantList &values) const;

    const QString m_path;
    const QString m_connection;
    HistoryWriter m_writer;
    mutable bool m_connected = false;
    mutable bool m_readable = false;
};
