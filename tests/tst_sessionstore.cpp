// SPDX-FileCopyrightText: 2026 Ombrano developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "failure.h"
#include "filesessionstore.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

#include <sys/file.h>

// Runs FileSessionStore against real files in a temporary folder, where the session file sits next
// to its lock file.
class TestSessionStore : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        // A new folder per test keeps one test's files and locks away from the next. Replacing the
        // pointer deletes the previous folder.
        m_folder = std::make_unique<QTemporaryDir>();
        QVERIFY(m_folder->isValid());
    }

    void writtenSessionIsReadBackAndPrivate()
    {
        // 34 bytes with an embedded zero, repeated 1000 times, give 34000 bytes that must come
        // back exactly.
        const QByteArray data = QByteArray("o que foi escrito num campo\0e mais", 34).repeated(1000);
        {
            FileSessionStore store(path());
            QVERIFY(store.isOwn());
            QVERIFY(store.read().isEmpty());
            store.write(data);
            store.flush();
            QCOMPARE(store.read(), data);
            // 0x0777 keeps the user, group and other bits. Only the owner's read and write may be
            // set.
            QCOMPARE(QFile::permissions(path()) & 0x0777, QFile::ReadUser | QFile::WriteUser);
            store.write("segunda");
            // This read follows a write with no flush between and must already give the new data.
            QCOMPARE(store.read(), QByteArray("segunda"));
        }
        // As after a restart; no copy of the file is left behind.
        FileSessionStore again(path());
        QCOMPARE(again.read(), QByteArray("segunda"));
        const QStringList left = QDir(m_folder->path()).entryList(QDir::Files);
        // Only the session file and its lock are left, so no temporary copy made while writing
        // survives.
        QCOMPARE(left, QStringList({"session.dat", "session.dat.lock"}));
        again.clear();
        QVERIFY(again.read().isEmpty());
        // clear deletes the file. The second clear, with no file there, must not throw.
        QVERIFY(!QFile::exists(path()));
        again.clear();
    }

    // After 50 bytes are written, the file is damaged by flipping byte 40 or byte 1, by chopping 7
    // or 50 bytes, or by chopping all of it, since 10000 is capped at the file's size. Each case
    // must read as empty.
    void damagedFileReadsAsNoSession_data()
    {
        QTest::addColumn<int>("cut");
        QTest::addColumn<int>("flipped");
        QTest::newRow("a byte of the data changed") << 0 << 40;
        QTest::newRow("a byte of the head changed") << 0 << 1;
        QTest::newRow("cut short") << 7 << -1;
        QTest::newRow("only the head") << 50 << -1;
        QTest::newRow("empty") << 10000 << -1;
    }
    void damagedFileReadsAsNoSession()
    {
        QFETCH(int, cut);
        QFETCH(int, flipped);
        FileSessionStore store(path());
        store.write(QByteArray(50, 'x'));
        store.flush();
        QFile file(path());
        QVERIFY(file.open(QIODevice::ReadWrite));
        QByteArray bytes = file.readAll();
        if (flipped >= 0)
            bytes[flipped] = char(bytes[flipped] ^ 0x20);
        bytes.chop(qMin(cut, int(bytes.size())));
        file.resize(0);
        file.write(bytes);
        file.close();
        QVERIFY(store.read().isEmpty());
    }

    // A second store on the same path does not own it. It reads nothing, and its write and clear
    // leave the first store's data as it was.
    void secondCopyNeitherReadsNorWrites()
    {
        FileSessionStore first(path());
        first.write("da primeira");
        {
            FileSessionStore second(path());
            QVERIFY(!second.isOwn());
            QVERIFY(second.read().isEmpty());
            second.write("da segunda");
            second.clear();
        }
        QCOMPARE(first.read(), QByteArray("da primeira"));
    }

    // A copy killed while it made its lock leaves the file empty or cut
    // short: the next copy keeps the session at once, unless the file's
    // maker still holds it (it is only about to write its name).
    void unreadableLockIsTakenOnlyWhenNobodyHoldsIt_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("held");
        QTest::addColumn<bool>("own");
        QTest::newRow("empty, its maker gone") << QByteArray() << false << true;
        QTest::newRow("cut short, its maker gone") << QByteArray("12") << false << true;
        QTest::newRow("empty, its maker alive") << QByteArray() << true << false;
    }
    void unreadableLockIsTakenOnlyWhenNobodyHoldsIt()
    {
        QFETCH(QByteArray, content);
        QFETCH(bool, held);
        QFETCH(bool, own);
        QFile lock(path() + QStringLiteral(".lock"));
        QVERIFY(lock.open(QIODevice::WriteOnly));
        lock.write(content);
        lock.flush();
        // LOCK_NB takes the lock without waiting. The file is kept open, so the lock is held while
        // the store is built.
        if (held)
            QCOMPARE(::flock(lock.handle(), LOCK_EX | LOCK_NB), 0);
        else
            lock.close();
        FileSessionStore store(path());
        QCOMPARE(store.isOwn(), own);
    }

    void failedWriteIsToldByTheNextCall()
    {
        FileSessionStore store(path());
        QVERIFY(store.isOwn());
        store.write("antes");
        store.flush();
        // Root ignores folder permissions; a folder in the way of the file
        // stops anyone.
        QVERIFY(QFile::remove(path()));
        QVERIFY(QDir(m_folder->path()).mkdir("session.dat"));
        store.write("depois");
        store.flush();
        // The background failure of the earlier write comes out here as a thrown Failure.
        QVERIFY_THROWS_EXCEPTION(Failure, store.write("mais"));
        store.flush();
        const QStringList left = QDir(m_folder->path()).entryList(QDir::Files);
        // The session file was removed and the folder in its place is not listed as a file, so
        // only the lock remains.
        QCOMPARE(left, QStringList({"session.dat.lock"}));
        QVERIFY(QDir(m_folder->path()).rmdir("session.dat"));
        // The write asked while the folder was in the way is told by the
        // next call; then the store goes on.
        QVERIFY_THROWS_EXCEPTION(Failure, store.write("de novo"));
        store.write("por fim");
        QCOMPARE(store.read(), QByteArray("por fim"));
    }

    // Whatever order writes and clears are asked in, the last request decides what a new store
    // reads. An empty string in a row stands for clear.
    void theLastThingAskedIsWhatStays_data()
    {
        QTest::addColumn<QStringList>("asked");
        QTest::addColumn<QByteArray>("left");
        QTest::newRow("write, clear") << QStringList {"primeira", ""} << QByteArray();
        QTest::newRow("clear, write") << QStringList {"", "segunda"} << QByteArray("segunda");
        QTest::newRow("three writes") << QStringList {"primeira", "segunda", "terceira"} << QByteArray("terceira");
    }
    void theLastThingAskedIsWhatStays()
    {
        QFETCH(QStringList, asked);
        QFETCH(QByteArray, left);
        {
            FileSessionStore store(path());
            store.write(QByteArray(200000, 'a'));
            // Asked at once, before the thread has done the first.
            for (const QString &data : asked)
                data.isEmpty() ? store.clear() : store.write(data.toUtf8());
        }
        // The store is destroyed at the end of the scope and must leave the last request applied,
        // which a new store then reads back.
        FileSessionStore again(path());
        QCOMPARE(again.read(), left);
    }

private:
    QString path() const { return m_folder->filePath("session.dat"); }
    std::unique_ptr<QTemporaryDir> m_folder;
};

// No widgets are used here, so the test runs without a GUI application.
QTEST_GUILESS_MAIN(TestSessionStore)
#include "tst_sessionstore.moc"
