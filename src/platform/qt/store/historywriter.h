// SPDX-FileCopyrightText: 2026 Ombrano developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDateTime>
#include <QList>
#include <QString>

#include <condition_variable>
#include <mutex>
#include <thread>

// Writes the history's visits and titles on a thread of its own, with its
// own connection to the database: the program's thread only queues them.
// What has queued up meanwhile goes to the disk in one transaction. The
// first job of the thread is opening the database (and setting a damaged
// one aside); ready() waits for it.
class HistoryWriter
{
public:
    struct Outcome {
        bool open = false;
        QString error;
        QString setAside; // where a damaged database was kept, if one was
    };

    explicit HistoryWriter(QString path);
    // Writes what is still queued, then ends the thread.
    ~HistoryWriter();

    void visit(const QString &address, const QString &title, const QDateTime &when);
    void title(const QString &address, const QString &title);

    // Waits until the database is open and answers how that went.
    Outcome ready() const;
    // Waits until everything queued before is written (or has failed).
    void flush() const;

private:
    struct Job {
        bool isVisit;
        QString address, title;
        qint64 when;
    };
    void run();
    void openDatabase();
    void write(const QList<Job> &jobs);
    void enqueue(Job job);

    const QString m_path;
    const QString m_connection;
    mutable std::mutex m_mutex;
    mutable std::condition_variable m_changed;
    QList<Job> m_queue;
    bool m_writing = false;
    bool m_opened = false;
    bool m_stopping = false;
    Outcome m_outcome;
    std::thread m_thread;
};
