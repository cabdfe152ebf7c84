// SPDX-FileCopyrightText: 2026 Ombrano developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "historyschema.h"

#include "searchtext.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

namespace historyschema {

namespace {

constexpr auto ownerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

// The pages, each once, with their visit count and latest visit (ms since
// the epoch, UTC); every visit; and a trigram index over the folded title
// and address, kept in step by triggers. The index holds no copy of the
// text (it reads it from pages), and a page visited again with the same
// title leaves it untouched.
const char *const tables[] = {
    "CREATE TABLE IF NOT EXISTS pages ("
    " id INTEGER PRIMARY KEY,"
    " address TEXT NOT NULL UNIQUE,"
    " title TEXT NOT NULL DEFAULT '',"
    " folded TEXT NOT NULL DEFAULT '',"
    " visits INTEGER NOT NULL DEFAULT 0,"
    " last_visit INTEGER NOT NULL DEFAULT 0)",
    "CREATE INDEX IF NOT EXISTS pages_by_last_visit ON pages (last_visit)",
    "CREATE INDEX IF NOT EXISTS pages_by_visits ON pages (visits, last_visit)",
    "CREATE TABLE IF NOT EXISTS visits ("
    " id INTEGER PRIMARY KEY,"
    " page INTEGER NOT NULL,"
    " time INTEGER NOT NULL)",
    "CREATE INDEX IF NOT EXISTS visits_by_time ON visits (time)",
    "CREATE INDEX IF NOT EXISTS visits_by_page ON visits (page)",
    "CREATE VIRTUAL TABLE IF NOT EXISTS pages_text USING fts5"
    " (folded, content='pages', content_rowid='id', tokenize='trigram')",
    "CREATE TRIGGER IF NOT EXISTS pages_text_insert AFTER INSERT ON pages BEGIN"
    " INSERT INTO pages_text (rowid, folded) VALUES (new.id, new.folded); END",
    "CREATE TRIGGER IF NOT EXISTS pages_text_delete AFTER DELETE ON pages BEGIN"
    " INSERT INTO pages_text (pages_text, rowid, folded) VALUES ('delete', old.id, old.folded); END",
    "CREATE TRIGGER IF NOT EXISTS pages_text_update AFTER UPDATE OF folded ON pages"
    " WHEN old.folded <> new.folded BEGIN"
    " INSERT INTO pages_text (pages_text, rowid, folded) VALUES ('delete', old.id, old.folded);"
    " INSERT INTO pages_text (rowid, folded) VALUES (new.id, new.folded); END",
};

bool isDamage(const QSqlError &error)
{
    const QString code = error.nativeErrorCode();
    return code == QLatin1String("26") || code == QLatin1String("11");
}

} // namespace

bool connect(const QString &connection, const QString &path, QString *error, bool *damaged)
{
    if (damaged)
        *damaged = false;
    if (!QDir().mkpath(QFileInfo(path).absolutePath())) {
        *error = QStringLiteral("cannot create the folder of %1").arg(path);
        return false;
    }
    // Made by us first, so that it is never readable by others.
    if (!QFileInfo::exists(path)) {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly, ownerOnly) && !QFileInfo::exists(path)) {
            *error = file.errorString();
            return false;
        }
    }
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
    db.setDatabaseName(path);
    db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=5000"));
    if (!db.open()) {
        *error = db.lastError().text();
        return false;
    }
    // The write-ahead log lets the program's thread read while the writer
    // writes, and a kill at any moment leaves the last whole transaction.
    // With it, synchronous=NORMAL syncs only at checkpoints: a crash of the
    // program loses nothing committed; a power cut may lose the last visits,
    // never the database.
    QSqlQuery query(db);
    if (!query.exec(QStringLiteral("PRAGMA journal_mode=WAL"))
        || !query.exec(QStringLiteral("PRAGMA synchronous=NORMAL"))) {
        *error = query.lastError().text();
        if (damaged)
            *damaged = isDamage(query.lastError());
        return false;
    }
    return true;
}

bool prepare(QSqlDatabase &db, bool *damaged, QString *error)
{
    *damaged = false;
    QSqlQuery query(db);
    if (!query.exec(QStringLiteral("PRAGMA quick_check")) || !query.next()) {
        *damaged = isDamage(query.lastError());
        *error = query.lastError().text();
        return false;
    }
    if (query.value(0).toString() != QLatin1String("ok")) {
        *damaged = true;
        *error = query.value(0).toString();
        return false;
    }
    query.finish();
    for (const char *statement : tables) {
        if (!query.exec(QString::fromLatin1(statement))) {
            *damaged = isDamage(query.lastError());
            *error = query.lastError().text();
            return false;
        }
    }
    return true;
}

void disconnect(const QString &connection)
{
    {
        QSqlDatabase db = QSqlDatabase::database(connection, false);
        db.close();
    }
    QSqlDatabase::removeDatabase(connection);
}

void restrictPermissions(const QString &path)
{
    for (const QString &suffix : {QString(), QStringLiteral("-wal"), QStringLiteral("-shm")}) {
        if (QFileInfo::exists(path + suffix))
            QFile::setPermissions(path + suffix, ownerOnly);
    }
}

QString foldedText(const QString &title, const QString &address)
{
    return searchtext::fold(title) + QLatin1Char('\n') + searchtext::fold(address);
}

} // namespace historyschema
