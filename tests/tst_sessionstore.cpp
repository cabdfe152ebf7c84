// SPDX-FileCopyrightText: 2026 Ombrano developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "failure.h"
#include "filesessionstore.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

class TestSessionStore : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        m_folder = std::make_unique<QTemporaryDir>();
        QVERIFY(m_folder->isValid());
    }

    void writtenSessionIsReadBackAndPrivate()
    {
        const QByteArray data = QByteArray("o que foi escrito num campo\0e mais", 34).repeated(1000);
        {
            FileSessionStore store(path());
            QVERIFY(store.isOwn());
            QVERIFY(store.read().isEmpty());
            store.write(data);
            QCOMPARE(store.read(), data);
            QCOMPARE(QFile::permissions(path()) & 0x0777, QFile::ReadUser | QFile::WriteUser);
            store.write("segunda");
            QCOMPARE(store.read(), QByteArray("segunda"));
        }
        // As after a restart; no copy of the file is left behind.
        FileSessionStore again(path());
        QCOMPARE(again.read(), QByteArray("segunda"));
        const QStringList left = QDir(m_folder->path()).entryList(QDir::Files);
        QCOMPARE(left, QStringList({"session.dat", "session.dat.lock"}));
        again.clear();
        QVERIFY(again.read().isEmpty());
        QVERIFY(!QFile::exists(path()));
        again.clear();
    }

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

    void unwritableFolderFails()
    {
        FileSessionStore store(path());
        QVERIFY(store.isOwn());
        store.write("antes");
        // Root ignores folder permissions; a file in the way of the folder
        // stops anyone.
        QVERIFY(QFile::remove(path()));
        QVERIFY(QDir(m_folder->path()).mkdir("session.dat"));
        QVERIFY_THROWS_EXCEPTION(Failure, store.write("depois"));
        const QStringList left = QDir(m_folder->path()).entryList(QDir::Files);
        QCOMPARE(left, QStringList({"session.dat.lock"}));
    }

private:
    QString path() const { return m_folder->filePath("session.dat"); }
    std::unique_ptr<QTemporaryDir> m_folder;
};

QTEST_GUILESS_MAIN(TestSessionStore)
#include "tst_sessionstore.moc"
