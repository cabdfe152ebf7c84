// SPDX-FileCopyrightText: 2026 Ombrano developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "sqlitesettingsstore.h"

#include "failure.h"
#include "logging.h"

#include <QAtomicInt>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QVariant>

namespace {

QAtomicInt connectionCounter;

constexpr auto ownerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

const char *createTable = "CREATE TABLE IF NOT EXISTS settings ("
                          " id INTEGER PRIMARY KEY AUTOINCREMENT,"
                          " application TEXT NOT NULL COLLATE NOCASE,"
                          " section TEXT NOT NULL COLLATE NOCASE,"
                          " key TEXT NOT NULL COLLATE NOCASE,"
                          " value TEXT NOT NULL,"
                          " UNIQUE (application, section, key))";

// SQLite's "not a database" and "malformed" errors: the file is damaged, not
// merely out of reach.
bool isDamage(const QSqlError &error)
{
    const QString code = error.nativeErrorCode();
    return code == QLatin1String("26") || code == QLatin1String("11") || !error.isValid();
}

// Writes the file's header and takes the write back at once: a file the
// user may not write refuses it. A copy of the program that holds the lock
// longer than the wait does not make the store read-only.
bool canWrite(QSqlQuery &query)
{
    if (!query.exec(QStringLiteral("PRAGMA user_version")) || !query.next())
        return true;
    const QString version = query.value(0).toString();
    query.finish();
    const bool written = query.exec(QStringLiteral("BEGIN IMMEDIATE"))
        && query.exec(QStringLiteral("PRAGMA user_version = ") + version);
    const QSqlError error = query.lastError();
    query.exec(QStringLiteral("ROLLBACK"));
    return written || error.nativeErrorCode() == QLatin1String("5");
}

QString readOnlyNotice(const QString &why)
{
    return QStringLiteral("O registo de definições só pode ser lido (%1); nada será guardado.").arg(why);
}

// The store keeps its text in UTF-8, which has no room for half of a
// surrogate pair: handed one, SQLite would join it with the character after
// it and lose that character. Each lone half becomes U+FFFD instead, so the
// text around it stays as it was.
QString withoutLoneSurrogates(const QString &text)
{
    QString result = text;
    for (qsizetype i = 0; i < result.size(); ++i) {
        const QChar c = result.at(i);
        if (c.isHighSurrogate() && i + 1 < result.size() && result.at(i + 1).isLowSurrogate())
            ++i;
        else if (c.isSurrogate())
            result[i] = QChar::ReplacementCharacter;
    }
    return result;
}

} // namespace

SqliteSettingsStore::SqliteSettingsStore(const QString &path) :
    m_connection(QStringLiteral("ombrano-settings-%1").arg(connectionCounter.fetchAndAddRelaxed(1)))
{
    Opening opening = open(path);
    if (opening == Opening::Damaged) {
        setAside(path);
        opening = open(path);
    }
    if (opening == Opening::Failed && QFileInfo::exists(path) && openReadOnly(path)) {
        m_notice = readOnlyNotice(m_openError);
        opening = Opening::Ok;
    }
    m_open = opening == Opening::Ok;
    if (!m_open)
        qCWarning(lcOmbrano) << "settings store unusable:" << path << m_openError;
}

SqliteSettingsStore::~SqliteSettingsStore()
{
    closeConnection();
}

void SqliteSettingsStore::closeConnection()
{
    {
        QSqlDatabase db = QSqlDatabase::database(m_connection, false);
        db.close();
    }
    QSqlDatabase::removeDatabase(m_connection);
}

QString SqliteSettingsStore::defaultPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) + QStringLiteral("/settings.sqlite");
}

SqliteSettingsStore::Opening SqliteSettingsStore::open(const QString &path)
{
    if (!QDir().mkpath(QFileInfo(path).absolutePath())) {
        m_openError = QStringLiteral("cannot create the folder of %1").arg(path);
        return Opening::Failed;
    }
    // Create the file ourselves so that it is never readable by others, not
    // even for the moment before the first write.
    if (!QFileInfo::exists(path)) {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly, ownerOnly)) {
            m_openError = file.errorString();
            return Opening::Failed;
        }
    }
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connection);
    db.setDatabaseName(path);
    // Another running copy may hold the file for a moment; wait for it
    // rather than fail.
    db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=5000"));
    if (!db.open()) {
        m_openError = db.lastError().text();
        closeConnection();
        return Opening::Failed;
    }
    QSqlQuery query(db);
    const bool ready = query.exec(QStringLiteral("PRAGMA journal_mode=WAL"))
        && query.exec(QStringLiteral("PRAGMA quick_check")) && query.next()
        && query.value(0).toString() == QLatin1String("ok") && query.exec(QString::fromLatin1(createTable));
    if (!ready) {
        m_openError = query.lastError().isValid() ? query.lastError().text() : QStringLiteral("damaged");
        const bool damaged = isDamage(query.lastError());
        query.finish();
        closeConnection();
        return damaged ? Opening::Damaged : Opening::Failed;
    }
    restrictPermissions(path);
    if (!canWrite(query)) {
        m_readOnly = true;
        m_openError = QStringLiteral("o ficheiro %1 não pode ser escrito").arg(path);
        m_notice = readOnlyNotice(m_openError);
    }
    return Opening::Ok;
}

bool SqliteSettingsStore::openReadOnly(const QString &path)
{
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connection);
    db.setDatabaseName(path);
    db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY;QSQLITE_BUSY_TIMEOUT=5000"));
    QSqlQuery probe(db);
    if (db.open() && probe.exec(QStringLiteral("SELECT count(*) FROM settings"))) {
        m_readOnly = true;
        return true;
    }
    probe.finish();
    closeConnection();
    return false;
}

// Keeps a damaged store (with its log) beside the new one under a dated
// name, so that nothing is lost that could still be read by hand.
void SqliteSettingsStore::setAside(const QString &path)
{
    const QString kept = path + QStringLiteral(".danificado-")
        + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    for (const QString &suffix : {QString(), QStringLiteral("-wal"), QStringLiteral("-shm")}) {
        if (QFileInfo::exists(path + suffix) && !QFile::rename(path + suffix, kept + suffix))
            QFile::remove(path + suffix);
    }
    m_notice = QStringLiteral("O registo de definições estava danificado e foi guardado em %1; "
                              "começou um registo novo.")
                   .arg(kept);
}

void SqliteSettingsStore::restrictPermissions(const QString &path) const
{
    for (const QString &suffix : {QString(), QStringLiteral("-wal"), QStringLiteral("-shm")}) {
        if (QFileInfo::exists(path + suffix))
            QFile::setPermissions(path + suffix, ownerOnly);
    }
}

QString SqliteSettingsStore::read(const QString &application, const QString &section, const QString &key,
                                  const QString &fallback) const
{
    if (!m_open)
        return fallback;
    QSqlQuery query(QSqlDatabase::database(m_connection, false));
    query.prepare(QStringLiteral("SELECT value FROM settings WHERE application = ? AND section = ? AND key = ?"));
    query.addBindValue(withoutLoneSurrogates(application));
    query.addBindValue(withoutLoneSurrogates(section));
    query.addBindValue(withoutLoneSurrogates(key));
    if (!query.exec() || !query.next())
        return fallback;
    return query.value(0).toString();
}

void SqliteSettingsStore::write(const QString &application, const QString &section, const QString &key,
                                const QString &value)
{
    if (!m_open)
        throw Failure(QStringLiteral("O registo de definições não está disponível: %1").arg(m_openError));
    if (m_readOnly)
        throw Failure(QStringLiteral("O registo de definições só pode ser lido: %1").arg(m_openError));
    QSqlQuery query(QSqlDatabase::database(m_connection, false));
    // The upsert keeps the row, and with it the key's place in the creation order.
    query.prepare(QStringLiteral("INSERT INTO settings (application, section, key, value) VALUES (?, ?, ?, ?)"
                                 " ON CONFLICT (application, section, key) DO UPDATE SET value = excluded.value"));
    query.addBindValue(withoutLoneSurrogates(application));
    query.addBindValue(withoutLoneSurrogates(section));
    query.addBindValue(withoutLoneSurrogates(key));
    query.addBindValue(withoutLoneSurrogates(value));
    if (!query.exec())
        throw Failure(QStringLiteral("Não foi possível guardar a definição %1: %2").arg(key, query.lastError().text()));
}

void SqliteSettingsStore::remove(const QString &application, const QString &section, const QString &key)
{
    if (!m_open)
        throw Failure(QStringLiteral("O registo de definições não está disponível: %1").arg(m_openError));
    if (m_readOnly)
        throw Failure(QStringLiteral("O registo de definições só pode ser lido: %1").arg(m_openError));
    QSqlQuery query(QSqlDatabase::database(m_connection, false));
    query.prepare(QStringLiteral("DELETE FROM settings WHERE application = ? AND section = ? AND key = ?"));
    query.addBindValue(withoutLoneSurrogates(application));
    query.addBindValue(withoutLoneSurrogates(section));
    query.addBindValue(withoutLoneSurrogates(key));
    if (!query.exec())
        throw Failure(QStringLiteral("Não foi possível apagar a definição %1: %2").arg(key, query.lastError().text()));
}

QList<SettingsStore::Entry> SqliteSettingsStore::list(const QString &application, const QString &section) const
{
    QList<Entry> entries;
    if (!m_open)
        return entries;
    QSqlQuery query(QSqlDatabase::database(m_connection, false));
    query.prepare(QStringLiteral("SELECT key, value FROM settings WHERE application = ? AND section = ? ORDER BY id"));
    query.addBindValue(withoutLoneSurrogates(application));
    query.addBindValue(withoutLoneSurrogates(section));
    if (!query.exec())
        return entries;
    while (query.next())
        entries.append({query.value(0).toString(), query.value(1).toString()});
    return entries;
}
