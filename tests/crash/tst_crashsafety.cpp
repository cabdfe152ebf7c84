// SPDX-FileCopyrightText: 2026 Ombrano developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Kills a writer of the settings store, the white list, the password list,
// the notes, the kept browser windows and the history at random moments, and
// checks after every kill that each opens cleanly and holds either its old or
// its new content whole (the history: whole transactions of visits, its
// search index in step with its pages).
#include "crashcontent.h"
#include "failure.h"
#include "filesessionstore.h"
#include "passwordfile.h"
#include "sqlitehistorystore.h"
#include "sqlitesettingsstore.h"
#include "textcodec.h"
#include "whitelist.h"

#include <QDir>
#include <QMap>
#include <QProcess>
#include <QRandomGenerator>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <algorithm>

namespace {

constexpr int kills = 100;
constexpr int maxKills = 400;
// Kills each kind of write must have taken in its middle.
constexpr int midWriteKills = 5;

// Which of the two versions the value is, or a description of what is
// wrong with it.
template<typename T> QString whichVersion(const char *what, const T &value, const T &old, const T &fresh)
{
    if (value == old || value == fresh)
        return {};
    return QStringLiteral("%1 is neither the old nor the new content (%2 long)")
        .arg(QLatin1String(what))
        .arg(value.size());
}

// The history opens, and what it holds is whole: the database passes its
// own check, its search index matches its pages, and every page counts the
// visits it has.
QString historyFault(const QString &folder)
{
    {
        SqliteHistoryStore history(crashcontent::historyPath(folder));
        if (!history.isOpen())
            return QStringLiteral("the history does not open");
        if (history.search(QStringLiteral("coracao"), 0, 1).isEmpty())
            return QStringLiteral("the history lost its pages");
    }
    QString fault;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("check"));
        db.setDatabaseName(crashcontent::historyPath(folder));
        QSqlQuery query(db);
        if (!db.open())
            fault = QStringLiteral("the history cannot be checked");
        else if (!query.exec(QStringLiteral("PRAGMA integrity_check")) || !query.next()
                 || query.value(0).toString() != QLatin1String("ok"))
            fault = QStringLiteral("the history's database is damaged");
        else if (!query.exec(QStringLiteral("INSERT INTO pages_text (pages_text) VALUES ('integrity-check')")))
            fault = QStringLiteral("the history's search index is out of step");
        else if (!query.exec(QStringLiteral("SELECT count(*) FROM pages WHERE visits <>"
                                            " (SELECT count(*) FROM visits WHERE page = pages.id)"))
                 || !query.next() || query.value(0).toInt() != 0)
            fault = QStringLiteral("the history's visit counts are out of step");
        query.finish();
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("check"));
    return fault;
}

QString faultIn(const QString &folder)
{
    QStringList faults;
    {
        SqliteSettingsStore store(crashcontent::storePath(folder));
        if (!store.isOpen())
            return QStringLiteral("the store does not open: ") + store.openError();
        if (!store.notice().isEmpty())
            faults << store.notice();
        faults << whichVersion(
            "the setting",
            store.read(crashcontent::application(), crashcontent::settingSection(), crashcontent::settingKey()),
            crashcontent::setting(0), crashcontent::setting(1));
        faults << whichVersion(
            "the notes",
            store.read(crashcontent::application(), crashcontent::notesSection(), crashcontent::notesKey()),
            crashcontent::notes(0), crashcontent::notes(1));
    }
    try {
        faults << whichVersion("the white list", whitelist::read(whitelist::path(folder)), crashcontent::whiteList(0),
                               crashcontent::whiteList(1));
        faults << whichVersion("the password list", textcodec::readTextFile(passwordfile::path(folder)),
                               crashcontent::passwords(0), crashcontent::passwords(1));
    } catch (const Failure &failure) {
        faults << failure.description();
    }
    {
        // The writer is gone, so its lock is stale and this store holds the
        // session.
        FileSessionStore session(crashcontent::sessionPath(folder));
        if (!session.isOwn())
            faults << QStringLiteral("the session is still locked by the killed writer");
        faults << whichVersion("the session", session.read(), crashcontent::session(0), crashcontent::session(1));
    }
    faults << historyFault(folder);
    if (!QDir(folder).entryList({QStringLiteral("*danificado*")}).isEmpty())
        faults << QStringLiteral("a store was set aside as damaged");
    faults.removeAll(QString());
    return faults.join(QStringLiteral("; "));
}

} // namespace

class CrashSafety : public QObject
{
    Q_OBJECT
private slots:
    void everyKillLeavesTheOldOrTheNewContent();
};

void CrashSafety::everyKillLeavesTheOldOrTheNewContent()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QProcess first;
    first.start(QStringLiteral(CRASHWRITER), {folder.path(), QStringLiteral("0"), QStringLiteral("once")});
    QVERIFY(first.waitForFinished());
    QCOMPARE(first.exitCode(), 0);
    QCOMPARE(faultIn(folder.path()), QString());

    // Where each kill landed: in the middle of a kind of write, between two
    // writes, or before the writer began writing.
    // The test only shows something when kills land in the middle of each
    // kind of write: it goes on past its rounds until they have, within a
    // bound.
    QMap<QString, int> landed;
    const auto midWriteKillsMissing = [&landed] {
        return std::any_of(std::begin(crashcontent::kinds), std::end(crashcontent::kinds),
                           [&landed](char kind) { return landed.value(QString(QLatin1Char(kind))) < midWriteKills; });
    };
    for (int round = 0; round < kills || (midWriteKillsMissing() && round < maxKills); ++round) {
        QProcess writer;
        writer.start(QStringLiteral(CRASHWRITER), {folder.path(), QString::number(round % 2)});
        QVERIFY(writer.waitForStarted());
        QThread::msleep(QRandomGenerator::global()->bounded(5, 120));
        writer.kill();
        QVERIFY(writer.waitForFinished());
        QVERIFY2(writer.exitStatus() == QProcess::CrashExit,
                 qPrintable(QStringLiteral("the writer ended by itself with code %1").arg(writer.exitCode())));
        const QByteArray said = writer.readAllStandardOutput();
        if (said.isEmpty())
            ++landed[QStringLiteral("before writing")];
        else if (QChar::isUpper(said.back()))
            ++landed[QString(QLatin1Char(said.back()))];
        else
            ++landed[QStringLiteral("between writes")];

        const QString fault = faultIn(folder.path());
        QVERIFY2(fault.isEmpty(), qPrintable(QStringLiteral("after kill %1: %2").arg(round + 1).arg(fault)));
    }
    qInfo("Kills while writing the settings store: %d, the white list: %d, the password list: %d, the notes: %d, "
          "the session: %d, the history: %d; between writes: %d; before writing: %d",
          landed.value(QStringLiteral("S")), landed.value(QStringLiteral("W")), landed.value(QStringLiteral("P")),
          landed.value(QStringLiteral("N")), landed.value(QStringLiteral("K")), landed.value(QStringLiteral("H")),
          landed.value(QStringLiteral("between writes")),
          landed.value(QStringLiteral("before writing")));
    QVERIFY2(!midWriteKillsMissing(), "too few kills landed in the middle of a write to show anything");
}

QTEST_GUILESS_MAIN(CrashSafety)
#include "tst_crashsafety.moc"
