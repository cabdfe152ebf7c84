// SPDX-FileCopyrightText: 2026 Ombrano developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "sqlitehistorystore.h"

#include "failure.h"
#include "historyschema.h"
#include "logging.h"
#include "searchtext.h"

#include <QAtomicInt>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include <algorithm>

namespace {

// A counter apart from the writer's; the prefixes differ too, so reader and writer names never
// meet.
QAtomicInt readerCounter;

// Words this long are found through the trigram index; shorter ones, which
// it cannot look up, by a scan of the folded text.
constexpr qsizetype indexedLength = 3;
// How many of the latest pages a search scans before it asks the index.
constexpr int recentPages = 1000;

QString likePattern(const QString &word)
{
    QString escaped = word;
    // Backslashes first, so the escapes added next are not doubled; with ESCAPE '\', the word
    // 50%_a becomes %50\%\_a%.
    escaped.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
    escaped.replace(QLatin1Char('%'), QLatin1String("\\%"));
    escaped.replace(QLatin1Char('_'), QLatin1String("\\_"));
    return QLatin1Char('%') + escaped + QLatin1Char('%');
}

// Each word as a quoted string of the index's query language: all must
// appear, each as it stands.
QString matchExpression(const QStringList &words)
{
    QStringList quoted;
    for (QString word : words)
        quoted.append(QLatin1Char('"') + word.replace(QLatin1Char('"'), QLatin1String("\"\"")) + QLatin1Char('"'));
    // Example: the words abc and d"ef give "abc" "d""ef".
    return quoted.join(QLatin1Char(' '));
}

// Rolls back in its destructor unless commit() succeeded, so a Failure thrown by run() between
// them undoes every change.
class Transaction
{
public:
    explicit Transaction(QSqlDatabase db) : m_query(db)
    {
        if (!m_query.exec(QStringLiteral("BEGIN IMMEDIATE")))
            fail(m_query);
    }
    ~Transaction()
    {
        if (!m_done)
            m_query.exec(QStringLiteral("ROLLBACK"));
    }
    void commit()
    {
        if (!m_query.exec(QStringLiteral("COMMIT")))
            fail(m_query);
        // Reached only when COMMIT succeeded; after a failed one the destructor rolls back.
        m_done = true;
    }
    static void fail(const QSqlQuery &query)
    {
        throw Failure(QStringLiteral("O histórico não pôde ser alterado: %1").arg(query.lastError().text()));
    }

private:
    QSqlQuery m_query;
    bool m_done = false;
};

void run(QSqlQuery &query, const QString &statement, const QVariantList &values = {})
{
    query.prepare(statement);
    for (const QVariant &value : values)
        query.addBindValue(value);
    if (!query.exec())
        Transaction::fail(query);
}

} // namespace

// The writer's thread starts opening, and if need be setting aside, the file here; this store's
// own connection waits until readable() is first called.
SqliteHistoryStore::SqliteHistoryStore(const QString &path) :
    m_path(path), m_connection(QStringLiteral("ombrano-history-%1").arg(readerCounter.fetchAndAddRelaxed(1))),
    m_writer(path)
{ }

SqliteHistoryStore::~SqliteHistoryStore()
{
    if (m_connected)
        historyschema::disconnect(m_connection);
}

QString SqliteHistoryStore::pathBeside(const QString &settingsFile)
{
    return QFileInfo(settingsFile).absolutePath() + QStringLiteral("/history.sqlite");
}

bool SqliteHistoryStore::isOpen() const
{
    return readable();
}

bool SqliteHistoryStore::readable() const
{
    if (!m_connected) {
        // Set before trying, so a failure is remembered too and never retried.
        m_connected = true;
        QString error;
        // Only after the writer is done, so this connection never opens a file still being set
        // aside; connect() runs only when the writer opened it.
        m_readable = m_writer.ready().open && historyschema::connect(m_connection, m_path, &error);
        // A failing writer leaves error empty, having logged its own warning.
        if (!m_readable && !error.isEmpty())
            qCWarning(lcOmbrano) << "history cannot be read:" << error;
    }
    return m_readable;
}

void SqliteHistoryStore::recordVisit(const QString &address, const QString &title, const QDateTime &when)
{
    m_writer.visit(address, title, when);
}

void SqliteHistoryStore::updateTitle(const QString &address, const QString &title)
{
    m_writer.title(address, title);
}

void SqliteHistoryStore::flush() const
{
    m_writer.flush();
}

QList<HistoryPage> SqliteHistoryStore::search(const QString &text, int offset, int limit) const
{
    return query(text, QStringLiteral("p.last_visit DESC"), offset, limit);
}

QList<HistoryPage> SqliteHistoryStore::suggest(const QString &text, int limit) const
{
    return query(text, QStringLiteral("p.visits DESC, p.last_visit DESC"), 0, limit);
}

QList<HistoryPage> SqliteHistoryStore::query(const QString &text, const QString &order, int offset, int limit) const
{
    if (!readable())
        return {};
    const QStringList words = searchtext::words(text);
    const QString columns = QStringLiteral("SELECT p.address, p.title, p.last_visit, p.visits FROM ");
    const QString ordered = QStringLiteral(" ORDER BY ") + order + QStringLiteral(" LIMIT ? OFFSET ?");
    // No words: every page, in order; the two values fill LIMIT and OFFSET.
    if (words.isEmpty())
        return fetch(columns + QStringLiteral("pages p") + ordered, {limit, offset});

    QStringList scanned;
    QVariantList scannedValues;
    QStringList indexed, conditions;
    QVariantList values;
    // Example: "ab github" gives two LIKE filters for the scan; "github" goes to the index and
    // "ab" stays a LIKE condition for the full query.
    for (const QString &word : words) {
        scanned.append(QStringLiteral("p.folded LIKE ? ESCAPE '\\'"));
        scannedValues.append(likePattern(word));
        if (word.size() >= indexedLength) {
            indexed.append(word);
        } else {
            conditions.append(scanned.constLast());
            values.append(scannedValues.constLast());
        }
    }
    // A word most pages hold is found at once among the latest pages, where
    // the index would first gather every page that holds it: the latest
    // pages are scanned first, and when they give the pages asked for,
    // those are the answer, since nothing after them comes first.
    const int recent = std::max(recentPages, (offset + limit) * 4);
    // The inner select takes the first recent pages in the requested order, which is not always by
    // time: offset 0 and limit 10 take 1000, offset 300 and limit 50 take max(1000, 1400) = 1400.
    // Values follow the placeholders: window size and 0, the patterns, then limit and offset.
    const QList<HistoryPage> first
        = fetch(columns + QStringLiteral("(SELECT * FROM pages p") + ordered + QStringLiteral(") p WHERE ")
                    + scanned.join(QStringLiteral(" AND ")) + ordered,
                QVariantList {recent, 0} + scannedValues + QVariantList {limit, offset});
    // A full page of results from the window is final; fewer may mean matches lie beyond it. With
    // limit 0 this returns the empty list at once.
    if (first.size() == limit)
        return first;
    if (!indexed.isEmpty()) {
        // Prepended with its value, so placeholders and values stay in step; without long words
        // only LIKE conditions remain, over every page.
        conditions.prepend(QStringLiteral("p.id IN (SELECT rowid FROM pages_text WHERE pages_text MATCH ?)"));
        values.prepend(matchExpression(indexed));
    }
    return fetch(columns + QStringLiteral("pages p WHERE ") + conditions.join(QStringLiteral(" AND ")) + ordered,
                 values + QVariantList {limit, offset});
}

QList<HistoryPage> SqliteHistoryStore::fetch(const QString &statement, const QVariantList &values) const
{
    QList<HistoryPage> pages;
    QSqlQuery query(QSqlDatabase::database(m_connection, false));
    // Rows are read once, in order, so the driver need not keep them.
    query.setForwardOnly(true);
    query.prepare(statement);
    for (const QVariant &value : values)
        query.addBindValue(value);
    // A failed search is logged and gives no pages, where removals throw.
    if (!query.exec()) {
        qCWarning(lcOmbrano) << "history search failed:" << query.lastError().text();
        return pages;
    }
    while (query.next()) {
        pages.append({query.value(0).toString(), query.value(1).toString(),
                      QDateTime::fromMSecsSinceEpoch(query.value(2).toLongLong()), query.value(3).toInt()});
    }
    return pages;
}

void SqliteHistoryStore::remove(const QStringList &addresses)
{
    if (!readable())
        throw Failure(QStringLiteral("O histórico não está disponível."));
    // Written first, so a visit still queued for one of these addresses cannot bring its page back
    // after the delete.
    m_writer.flush();
    QSqlDatabase db = QSqlDatabase::database(m_connection, false);
    QStringList removed;
    {
        Transaction transaction(db);
        QSqlQuery query(db);
        for (const QString &address : addresses) {
            // Visits go first, since they are found through the page's address.
            run(query, QStringLiteral("DELETE FROM visits WHERE page IN (SELECT id FROM pages WHERE address = ?)"),
                {address});
            run(query, QStringLiteral("DELETE FROM pages WHERE address = ?"), {address});
            // Counts the pages delete only: an address not in the history is not reported, and one
            // given twice is reported once.
            if (query.numRowsAffected() > 0)
                removed.append(address);
        }
        transaction.commit();
    }
    // Reached only after a commit; a thrown Failure skips it.
    forgot(removed, false);
}

void SqliteHistoryStore::clearFrom(const QDateTime &from)
{
    if (!readable())
        throw Failure(QStringLiteral("O histórico não está disponível."));
    m_writer.flush();
    QSqlDatabase db = QSqlDatabase::database(m_connection, false);
    if (!from.isValid()) {
        {
            Transaction transaction(db);
            QSqlQuery query(db);
            // Emptied at once rather than row by row through the index's
            // trigger, which takes seconds on a long history.
            run(query, QStringLiteral("DELETE FROM visits"));
            run(query, QStringLiteral("DROP TRIGGER pages_text_delete"));
            run(query, QStringLiteral("DELETE FROM pages"));
            // FTS5's delete-all command empties the index in one step.
            run(query, QStringLiteral("INSERT INTO pages_text (pages_text) VALUES ('delete-all')"));
            bool damaged = false;
            QString error;
            // Recreates the dropped trigger, since prepare() creates only what is missing, and
            // checks the file, inside the same transaction so a failure undoes the drop too.
            if (!historyschema::prepare(db, &damaged, &error))
                throw Failure(QStringLiteral("O histórico não pôde ser alterado: %1").arg(error));
            transaction.commit();
        }
        forgot({}, true);
        return;
    }
    QStringList removed;
    {
        Transaction transaction(db);
        QSqlQuery query(db);
        const qint64 since = from.toMSecsSinceEpoch();
        run(query, QStringLiteral("CREATE TEMP TABLE IF NOT EXISTS touched (id INTEGER PRIMARY KEY)"));
        // The temp table lasts as long as the connection, so rows left by an earlier call are
        // cleared.
        run(query, QStringLiteral("DELETE FROM temp.touched"));
        // Gathered before the visits go, since afterwards nothing tells which pages they belonged
        // to.
        run(query, QStringLiteral("INSERT INTO temp.touched SELECT DISTINCT page FROM visits WHERE time >= ?"),
            {since});
        run(query, QStringLiteral("DELETE FROM visits WHERE time >= ?"), {since});
        // Read before the delete below, which removes the same pages, so they can be reported.
        run(query,
            QStringLiteral("SELECT address FROM pages WHERE id IN (SELECT id FROM temp.touched)"
                           " AND NOT EXISTS (SELECT 1 FROM visits WHERE page = pages.id)"));
        while (query.next())
            removed.append(query.value(0).toString());
        query.finish();
        run(query,
            QStringLiteral("DELETE FROM pages WHERE id IN (SELECT id FROM temp.touched)"
                           " AND NOT EXISTS (SELECT 1 FROM visits WHERE page = pages.id)"));
        // Example: visits at 100, 200 and 300 with since 250 leave 2 visits and last_visit 200.
        run(query,
            QStringLiteral("UPDATE pages SET"
                           " visits = (SELECT count(*) FROM visits WHERE page = pages.id),"
                           " last_visit = (SELECT max(time) FROM visits WHERE page = pages.id)"
                           " WHERE id IN (SELECT id FROM temp.touched)"));
        transaction.commit();
    }
    forgot(removed, false);
}
