// SPDX-FileCopyrightText: 2026 Ombrano developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "failure.h"
#include "fakehistorystore.h"
#include "searchtext.h"
#include "sqlitehistorystore.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

// All visits in these tests are offsets from this time, at 12:00.
const QDateTime noon(QDate(2026, 12, 11), QTime(12, 0));

// Flattens search results to their addresses, in the order returned.
QStringList addressesOf(const QList<HistoryPage> &pages)
{
    QStringList addresses;
    for (const HistoryPage &page : pages)
        addresses.append(page.address);
    return addresses;
}

} // namespace

// Tests SqliteHistoryStore on a real database file. For long histories, FakeHistoryStore serves as
// the reference answer.
class TestHistoryStore : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        // Each test gets a new temporary folder, so no database file carries over from an earlier
        // test.
        m_folder = std::make_unique<QTemporaryDir>();
        QVERIFY(m_folder->isValid());
        // Cleared before opening, so only this test's forget notices are collected.
        m_forgotten.clear();
        openStore();
    }
    // The store is closed here, before init replaces the folder that holds its files.
    void cleanup() { m_store.reset(); }

    void foldingIgnoresCaseAndAccents_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("folded");
        // fold lowercases and drops accents: ç becomes c and ã becomes a. Plain ASCII, including
        // address punctuation, stays the same.
        QTest::newRow("accents") << "Coração Ação"
                                 << "coracao acao";
        QTest::newRow("capitals") << "ÁGUA Évora"
                                  << "agua evora";
        QTest::newRow("cedilla and tilde in capitals") << "ÇÃO"
                                                       << "cao";
        QTest::newRow("plain") << "http://127.0.0.1/a?b=1"
                               << "http://127.0.0.1/a?b=1";
    }
    void foldingIgnoresCaseAndAccents()
    {
        QFETCH(QString, text);
        QFETCH(QString, folded);
        QCOMPARE(searchtext::fold(text), folded);
    }

    void visitsAreCountedWithTheLatestTitle()
    {
        m_store->recordVisit("http://127.0.0.1/a", "Primeiro", noon);
        m_store->recordVisit("http://127.0.0.1/b", "Outra", noon.addSecs(60));
        // A visit with a null title counts a second visit for /a and keeps its title.
        m_store->recordVisit("http://127.0.0.1/a", QString(), noon.addSecs(120));
        m_store->updateTitle("http://127.0.0.1/a", "Segundo");
        // The title of an address never visited makes no page, so only /a and /b come back.
        m_store->updateTitle("http://127.0.0.1/nunca", "Nunca visitada");
        // Pending writes are flushed before searching.
        m_store->flush();
        const QList<HistoryPage> expected {
            {"http://127.0.0.1/a", "Segundo", noon.addSecs(120), 2},
            {"http://127.0.0.1/b", "Outra", noon.addSecs(60), 1},
        };
        // An empty search lists every page, newest last visit first. Each page carries its
        // address, title, last visit and number of visits.
        QCOMPARE(m_store->search(QString(), 0, 10), expected);
        // The old title is found no more, the new one is.
        QVERIFY(m_store->search("primeiro", 0, 10).isEmpty());
        QCOMPARE(addressesOf(m_store->search("segundo", 0, 10)), QStringList {"http://127.0.0.1/a"});
        // Paging and the address box's order, most visited first.
        QCOMPARE(addressesOf(m_store->search(QString(), 1, 10)), QStringList {"http://127.0.0.1/b"});
        m_store->recordVisit("http://127.0.0.1/b", QString(), noon.addSecs(180));
        m_store->recordVisit("http://127.0.0.1/b", QString(), noon.addSecs(190));
        m_store->recordVisit("http://127.0.0.1/c", QString(), noon.addSecs(200));
        m_store->flush();
        // After these visits /b has 3, /a has 2 and /c has 1. suggest orders by count, so the
        // limit of 2 drops /c even though it is the newest.
        QCOMPARE(addressesOf(m_store->suggest("127", 2)), (QStringList {"http://127.0.0.1/b", "http://127.0.0.1/a"}));
    }

    void searchMatchesEveryWordInTitleOrAddress_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("found");
        // Each typed word is folded and must appear in the folded title or address. Short words
        // and parts of words match as substrings.
        QTest::newRow("without accents") << "coracao" << QStringList {"http://127.0.0.1/poesia"};
        QTest::newRow("with capitals and accents") << "CORAÇÃO" << QStringList {"http://127.0.0.1/poesia"};
        QTest::newRow("accent typed, none in the page") << "révista" << QStringList {"http://127.0.0.1/revista"};
        QTest::newRow("a word of the address") << "poesia" << QStringList {"http://127.0.0.1/poesia"};
        QTest::newRow("two words, title and address") << "lisboa revista" << QStringList {"http://127.0.0.1/revista"};
        QTest::newRow("two words, one nowhere") << "lisboa ausente" << QStringList {};
        QTest::newRow("short words") << "de li" << QStringList {"http://127.0.0.1/revista"};
        QTest::newRow("short and long") << "o coração" << QStringList {"http://127.0.0.1/poesia"};
        QTest::newRow("part of a word") << "oraç" << QStringList {"http://127.0.0.1/poesia"};
        // The title contains "50%", so "0%" is found. "5%" is not, because % matches only itself.
        QTest::newRow("a percent sign") << "0%" << QStringList {"http://127.0.0.1/desconto"};
        QTest::newRow("a percent sign is no wildcard") << "5%" << QStringList {};
        QTest::newRow("an underscore is no wildcard") << "a_" << QStringList {};
        QTest::newRow("quotes") << "\"axb\"" << QStringList {"http://127.0.0.1/desconto"};
        // Spaces alone give no words, so every page is listed, newest first.
        QTest::newRow("only spaces") << "   "
                                     << QStringList {"http://127.0.0.1/desconto", "http://127.0.0.1/revista",
                                                     "http://127.0.0.1/poesia"};
    }
    void searchMatchesEveryWordInTitleOrAddress()
    {
        QFETCH(QString, typed);
        QFETCH(QStringList, found);
        // The visits are one second apart, which fixes the order desconto, revista, poesia.
        m_store->recordVisit("http://127.0.0.1/poesia", "O Coração das Coisas", noon);
        m_store->recordVisit("http://127.0.0.1/revista", "Revista de Lisboa", noon.addSecs(1));
        m_store->recordVisit("http://127.0.0.1/desconto", "Promoção 50% \"axb\"", noon.addSecs(2));
        m_store->flush();
        QCOMPARE(addressesOf(m_store->search(typed, 0, 10)), found);
    }

    // A long history, where the latest pages answer a common word and the
    // index a rare one: the answers are those of the plain rule, page by
    // page, in order, at any offset.
    void longHistoryAnswersAsThePlainRule_data()
    {
        // There are 1250 pages. Since 1250 is even, "par" picks the same pages whatever the
        // offset.
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("offset");
        QTest::addColumn<int>("limit");
        QTest::newRow("common word") << "comum" << 0 << 100;
        // Offset 1150 of the 1250 pages returns the last 100.
        QTest::newRow("common word, far down") << "comum" << 1150 << 100;
        QTest::newRow("every other page") << "par" << 0 << 100;
        QTest::newRow("every other page, past the latest") << "par" << 500 << 100;
        QTest::newRow("rare word") << "raro" << 0 << 100;
        // Pages /0 to /39 are visited again at i from 1250 to 1289, and those later titles lack
        // "antigo".
        QTest::newRow("only the oldest") << "antigo" << 0 << 100;
        QTest::newRow("common and rare") << "comum raro" << 0 << 10;
        QTest::newRow("short word") << "7" << 0 << 100;
        QTest::newRow("nowhere") << "nenhures" << 0 << 100;
    }
    void longHistoryAnswersAsThePlainRule()
    {
        QFETCH(QString, typed);
        QFETCH(int, offset);
        QFETCH(int, limit);
        FakeHistoryStore plain;
        // The i values from 1250 to 1299 reuse the addresses of 0 to 49, so those 50 pages have
        // two visits each.
        for (int i = 0; i < 1300; ++i) {
            QString title = QStringLiteral("Página comum nº %1").arg(i);
            if (i % 2 == 0)
                title += QStringLiteral(" par");
            // "raro" is added when i is 5, 305, 605, 905 or 1205.
            if (i % 300 == 5)
                title += QStringLiteral(" raro");
            if (i < 40)
                title += QStringLiteral(" antigo");
            const QString address = QStringLiteral("http://127.0.0.1/%1").arg(i % 1250);
            const QDateTime when = noon.addSecs(i);
            m_store->recordVisit(address, title, when);
            plain.recordVisit(address, title, when);
        }
        m_store->flush();
        // search and suggest must both equal the fake's answers, order included, at this offset
        // and limit.
        QCOMPARE(m_store->search(typed, offset, limit), plain.search(typed, offset, limit));
        QCOMPARE(m_store->suggest(typed, 10), plain.suggest(typed, 10));
    }

    void removedPagesGoWithTheirVisits()
    {
        m_store->recordVisit("http://127.0.0.1/a", "A", noon);
        m_store->recordVisit("http://127.0.0.1/a", "A", noon.addSecs(1));
        m_store->recordVisit("http://127.0.0.1/b", "B", noon.addSecs(2));
        // The address never visited is ignored. The forget notice names only /a, and /a's visits
        // are removed with it.
        m_store->remove({"http://127.0.0.1/a", "http://127.0.0.1/nunca"});
        QCOMPARE(addressesOf(m_store->search(QString(), 0, 10)), QStringList {"http://127.0.0.1/b"});
        QCOMPARE(m_forgotten, QStringList {"http://127.0.0.1/a"});
        // Visited again, it starts counting afresh.
        m_store->recordVisit("http://127.0.0.1/a", "A", noon.addSecs(3));
        m_store->flush();
        // The old visits are gone, so the new one counts from 1.
        QCOMPARE(m_store->search("http://127.0.0.1/a", 0, 1).value(0).visits, 1);
    }

    void clearingRemovesTheVisitsOfItsRange_data()
    {
        QTest::addColumn<QDateTime>("from");
        QTest::addColumn<QStringList>("left");
        QTest::addColumn<int>("visitsLeftToRecent");
        QTest::addColumn<QStringList>("forgotten");
        // Visits: "old" the day before, "recent" the day before and 30
        // minutes ago, "now" 5 minutes ago, "morning" this morning.
        QTest::newRow("the last hour") << noon.addSecs(-3600) << QStringList {"morning", "recent", "old"} << 1
                                       << QStringList {"now"};
        // Today starts at midnight, so "morning" (08:00) goes as well.
        QTest::newRow("today") << noon.date().startOfDay() << QStringList {"recent", "old"} << 1
                               << QStringList {"now", "morning"};
        // An invalid QDateTime clears everything. The notice then comes with its all flag, which
        // openStore records as "*".
        QTest::newRow("everything") << QDateTime() << QStringList {} << 0 << QStringList {"*"};
    }
    void clearingRemovesTheVisitsOfItsRange()
    {
        QFETCH(QDateTime, from);
        QFETCH(QStringList, left);
        QFETCH(int, visitsLeftToRecent);
        QFETCH(QStringList, forgotten);
        m_store->recordVisit("http://127.0.0.1/old", "old", noon.addDays(-1));
        m_store->recordVisit("http://127.0.0.1/recent", "recent", noon.addDays(-1).addSecs(60));
        m_store->recordVisit("http://127.0.0.1/morning", "morning", noon.addSecs(-4 * 3600));
        m_store->recordVisit("http://127.0.0.1/recent", "recent", noon.addSecs(-1800));
        m_store->recordVisit("http://127.0.0.1/now", "now", noon.addSecs(-300));
        m_store->clearFrom(from);
        QStringList titles;
        for (const HistoryPage &page : m_store->search(QString(), 0, 10))
            titles.append(page.title);
        QCOMPARE(titles, left);
        QStringList expectedForgotten;
        for (const QString &name : forgotten)
            expectedForgotten.append(name == "*" ? name : "http://127.0.0.1/" + name);
        m_forgotten.sort();
        expectedForgotten.sort();
        QCOMPARE(m_forgotten, expectedForgotten);
        const QList<HistoryPage> recent = m_store->search("recent", 0, 1);
        QCOMPARE(recent.value(0).visits, visitsLeftToRecent);
        if (visitsLeftToRecent > 0)
            QCOMPARE(recent.value(0).lastVisit, noon.addDays(-1).addSecs(60));
        // The index still answers for what is left, and for new visits.
        m_store->recordVisit("http://127.0.0.1/novo", "Página nova", noon);
        m_store->flush();
        QCOMPARE(addressesOf(m_store->search("pagina", 0, 10)), QStringList {"http://127.0.0.1/novo"});
        // "old" is still found unless everything was cleared.
        QCOMPARE(m_store->search("old", 0, 10).size(), left.contains("old") ? 1 : 0);
    }

    void historyIsPrivateAndOutlivesTheStore()
    {
        m_store->recordVisit("http://127.0.0.1/a", "Guardada", noon);
        m_store->flush();
        QVERIFY(m_store->isOpen());
        // The database file has a -wal companion.
        for (const QString &suffix : {QString(), QStringLiteral("-wal")}) {
            QVERIFY2(QFile::exists(path() + suffix), qPrintable(suffix));
            // The mask keeps the user, group and other bits. Only read and write for the user may
            // be set.
            QCOMPARE(QFile::permissions(path() + suffix) & 0x0777, QFile::ReadUser | QFile::WriteUser);
        }
        m_store.reset();
        // A new store on the same path finds what the closed one wrote.
        openStore();
        QCOMPARE(m_store->search("guardada", 0, 10).value(0).address, QStringLiteral("http://127.0.0.1/a"));
    }

    void damagedFileIsSetAsideAndANewOneBegins()
    {
        // The store is closed and every file is removed before the damaged file is written.
        m_store.reset();
        for (const QString &suffix : {QString(), QStringLiteral("-wal"), QStringLiteral("-shm")})
            QFile::remove(path() + suffix);
        QFile file(path());
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The file begins with SQLite's header text followed by filler, so opening it as a
        // database fails.
        file.write(QByteArray("SQLite format 3").append('\0').append(QByteArray(4000, 'x')));
        file.close();
        openStore();
        QVERIFY(m_store->isOpen());
        m_store->recordVisit("http://127.0.0.1/a", "Nova", noon);
        m_store->flush();
        QCOMPARE(m_store->search(QString(), 0, 10).size(), 1);
        // The damaged file is kept under a name starting with "history.sqlite.danificado-", and a
        // new empty database takes its place.
        const QStringList kept = QDir(m_folder->path()).entryList({"history.sqlite.danificado-*"});
        QCOMPARE(kept.size(), 1);
    }

    void storeThatCannotOpenRefusesRemovals()
    {
        m_store.reset();
        // A folder where the file should be.
        QVERIFY(QDir(m_folder->path()).mkpath("bloqueado/history.sqlite"));
        SqliteHistoryStore store(m_folder->filePath("bloqueado/history.sqlite"));
        // The visit is dropped quietly and the search is empty. Removing and clearing, however,
        // throw Failure.
        store.recordVisit("http://127.0.0.1/a", "A", noon);
        store.flush();
        QVERIFY(!store.isOpen());
        QVERIFY(store.search(QString(), 0, 10).isEmpty());
        QVERIFY_THROWS_EXCEPTION(Failure, store.remove({"http://127.0.0.1/a"}));
        QVERIFY_THROWS_EXCEPTION(Failure, store.clearFrom(QDateTime()));
    }

private:
    // Every store in a test opens this same file, which is why reopening sees earlier data.
    QString path() const { return m_folder->filePath("history.sqlite"); }
    void openStore()
    {
        m_store = std::make_unique<SqliteHistoryStore>(path());
        // A notice with the all flag is recorded as a single "*". Otherwise the named addresses
        // are appended.
        m_store->onForgotten([this](const QStringList &addresses, bool all) {
            m_forgotten.append(all ? QStringList {"*"} : addresses);
        });
    }

    // Kept as a unique_ptr so that init can put a new folder in its place for each test.
    std::unique_ptr<QTemporaryDir> m_folder;
    std::unique_ptr<SqliteHistoryStore> m_store;
    QStringList m_forgotten;
};

// QTEST_GUILESS_MAIN needs no widgets, since only the store is tested.
QTEST_GUILESS_MAIN(TestHistoryStore)
#include "tst_historystore.moc"
