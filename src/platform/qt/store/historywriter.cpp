// SPDX-FileCopyrightText: 2026 Ombrano developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "historywriter.h"

#include "historyschema.h"
#include "logging.h"

#include <QAtomicInt>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include <utility>

namespace {

// Shared by every writer, so each one registers its own connection name with Qt, which keeps
// connections by name.
QAtomicInt writerCounter;

} // namespace

HistoryWriter::HistoryWriter(QString path) :
    m_path(std::move(path)),
    m_connection(QStringLiteral("ombrano-history-writer-%1").arg(writerCounter.fetchAndAddRelaxed(1)))
{
    m_thread = std::thread([this] { run(); });
}

HistoryWriter::~HistoryWriter()
{
    {
        std::lock_guard lock(m_mutex);
        // Set under the lock so the wait in run() cannot miss it; run() still drains the queue
        // before it ends.
        m_stopping = true;
    }
    m_changed.notify_all();
    m_thread.join();
}

void HistoryWriter::visit(const QString &address, const QString &title, const QDateTime &when)
{
    enqueue({true, address, title, when.toMSecsSinceEpoch()});
}

void HistoryWriter::title(const QString &address, const QString &title)
{
    enqueue({false, address, title, 0});
}

void HistoryWriter::enqueue(Job job)
{
    {
        std::lock_guard lock(m_mutex);
        m_queue.append(std::move(job));
    }
    // notify_all because run(), ready() and flush() all wait on this one variable, and waking only
    // one could wake a waiter whose condition is still false.
    m_changed.notify_all();
}

HistoryWriter::Outcome HistoryWriter::ready() const
{
    std::unique_lock lock(m_mutex);
    // m_opened is set once and never cleared, so later calls return at once, whether the file
    // opened or not.
    m_changed.wait(lock, [this] { return m_opened; });
    return m_outcome;
}

void HistoryWriter::flush() const
{
    std::unique_lock lock(m_mutex);
    // run() empties the queue before it writes, so m_writing is what tells that a taken batch is
    // still on its way to the disk.
    m_changed.wait(lock, [this] { return m_opened && m_queue.isEmpty() && !m_writing; });
}

void HistoryWriter::run()
{
    openDatabase();
    std::unique_lock lock(m_mutex);
    for (;;) {
        m_changed.wait(lock, [this] { return m_stopping || !m_queue.isEmpty(); });
        // Woken with an empty queue only when stopping.
        if (m_queue.isEmpty())
            break;
        // Everything queued since the last batch becomes one transaction; jobs queued meanwhile
        // start a new list.
        const QList<Job> jobs = std::exchange(m_queue, {});
        m_writing = true;
        lock.unlock();
        // Without an open database the batch is dropped, but the loop goes on, so flush() and the
        // destructor still return.
        if (m_outcome.open)
            write(jobs);
        lock.lock();
        m_writing = false;
        m_changed.notify_all();
    }
    lock.unlock();
    historyschema::disconnect(m_connection);
}

void HistoryWriter::openDatabase()
{
    Outcome outcome;
    // The second attempt runs only after damage was found and the files set aside; any other
    // failure stops at the first.
    for (int attempt = 0; attempt < 2 && !outcome.open; ++attempt) {
        bool damaged = false;
        if (historyschema::connect(m_connection, m_path, &outcome.error, &damaged)) {
            QSqlDatabase db = QSqlDatabase::database(m_connection, false);
            outcome.open = historyschema::prepare(db, &damaged, &outcome.error);
        }
        if (outcome.open || !damaged)
            break;
        // A damaged history is kept beside the new one under a dated name,
        // so that what can still be read by hand is not lost.
        historyschema::disconnect(m_connection);
        outcome.setAside = m_path + QStringLiteral(".danificado-")
            + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
        for (const QString &suffix : {QString(), QStringLiteral("-wal"), QStringLiteral("-shm")}) {
            // A file that cannot be renamed is deleted, so the second attempt never reopens it.
            if (QFileInfo::exists(m_path + suffix) && !QFile::rename(m_path + suffix, outcome.setAside + suffix))
                QFile::remove(m_path + suffix);
        }
    }
    if (outcome.open)
        historyschema::restrictPermissions(m_path);
    else
        qCWarning(lcOmbrano) << "history unusable:" << m_path << outcome.error;
    std::lock_guard lock(m_mutex);
    m_outcome = outcome;
    m_opened = true;
    m_changed.notify_all();
}

void HistoryWriter::write(const QList<Job> &jobs)
{
    QSqlDatabase db = QSqlDatabase::database(m_connection, false);
    QSqlQuery page(db), visit(db), retitle(db);
    // A known page counts one more visit, keeps the later time so a late batch cannot move it
    // back, and keeps its title and folded text when the new title is empty.
    page.prepare(QStringLiteral(
        "INSERT INTO pages (address, title, folded, visits, last_visit) VALUES (?, ?, ?, 1, ?)"
        " ON CONFLICT (address) DO UPDATE SET visits = visits + 1, last_visit = max(last_visit, excluded.last_visit),"
        " title = iif(excluded.title <> '', excluded.title, title),"
        " folded = iif(excluded.title <> '', excluded.folded, folded)"));
    // Finds the page by address, so it runs after the upsert; the && below skips it when the
    // upsert fails.
    visit.prepare(QStringLiteral("INSERT INTO visits (page, time) SELECT id, ? FROM pages WHERE address = ?"));
    // Creates no page: an unknown address updates nothing, which is no failure.
    retitle.prepare(QStringLiteral("UPDATE pages SET title = ?, folded = ? WHERE address = ? AND title <> ?"));
    // Immediate: the store's removals write through another connection,
    // and a deferred transaction could not wait for them.
    QSqlQuery control(db);
    if (!control.exec(QStringLiteral("BEGIN IMMEDIATE"))) {
        qCWarning(lcOmbrano) << "history not written:" << control.lastError().text();
        return;
    }
    bool ok = true;
    for (const Job &job : jobs) {
        const QString folded = historyschema::foldedText(job.title, job.address);
        // An absent title is stored as an empty one, never as NULL.
        const QString title = job.title.isNull() ? QStringLiteral("") : job.title;
        if (job.isVisit) {
            page.addBindValue(job.address);
            page.addBindValue(title);
            page.addBindValue(folded);
            page.addBindValue(job.when);
            visit.addBindValue(job.when);
            visit.addBindValue(job.address);
            ok = page.exec() && visit.exec();
        } else {
            retitle.addBindValue(title);
            retitle.addBindValue(folded);
            retitle.addBindValue(job.address);
            retitle.addBindValue(title);
            ok = retitle.exec();
        }
        if (!ok)
            break;
    }
    // The first failure rolls back the whole batch; which query failed is not tracked, so all
    // three errors are logged.
    if (!ok) {
        qCWarning(lcOmbrano) << "history not written:" << page.lastError().text() << visit.lastError().text()
                             << retitle.lastError().text();
        control.exec(QStringLiteral("ROLLBACK"));
        return;
    }
    if (!control.exec(QStringLiteral("COMMIT"))) {
        qCWarning(lcOmbrano) << "history not written:" << control.lastError().text();
        control.exec(QStringLiteral("ROLLBACK"));
    }
}
