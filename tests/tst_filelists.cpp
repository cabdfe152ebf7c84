// SPDX-FileCopyrightText: 2026 Ombrano developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "failure.h"
#include "filelists.h"
#include "wildcard.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

namespace {

void touch(const QString &path, QFileDevice::Permissions permissions = {})
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("x");
    file.close();
    if (permissions)
        QVERIFY(file.setPermissions(permissions));
}

} // namespace

class TestFileLists : public QObject
{
    Q_OBJECT
private slots:
    void matchingFollowsTheOldRules_data()
    {
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("match");
        QTest::newRow("star dot star, no dot") << "*.*"
                                               << "README" << true;
        QTest::newRow("star dot star, dot") << "*.*"
                                            << "a.b.c" << true;
        QTest::newRow("case") << "*.MP3"
                              << "Song.mp3" << true;
        QTest::newRow("other extension") << "*.mp3"
                                         << "song.mp3x" << false;
        QTest::newRow("extension only in the middle") << "*.htm"
                                                      << "page.htm.bak" << false;
        QTest::newRow("question mark is one character") << "a?c"
                                                        << "abc" << true;
        QTest::newRow("question mark is not zero characters") << "a?c"
                                                              << "ac" << false;
        QTest::newRow("star may be empty") << "a*"
                                           << "a" << true;
        QTest::newRow("backtracking") << "*ab*ab"
                                      << "xabyabab" << true;
        QTest::newRow("name dot star without dot") << "cookie.*"
                                                   << "cookie" << true;
        QTest::newRow("name dot star, other name") << "cookie.*"
                                                   << "cookies" << false;
        QTest::newRow("non-ASCII case") << "*.ÇÃO"
                                        << "canção.ção" << true;
    }
    void matchingFollowsTheOldRules()
    {
        QFETCH(QString, pattern);
        QFETCH(QString, name);
        QFETCH(bool, match);
        QCOMPARE(wildcard::matches(pattern, name), match);
    }

    void severalPatternsAreSeparatedBySemicolons()
    {
        QVERIFY(wildcard::matchesAny("*.exe;*.com", "RUN.COM"));
        QVERIFY(!wildcard::matchesAny("*.exe;*.com", "run.sh"));
        QVERIFY(!wildcard::matchesAny("", "anything"));
    }

    void deletionTakesOnlyTheFolderItself()
    {
        QTemporaryDir outside;
        touch(outside.filePath("target.dat"));
        QTemporaryDir folder;
        touch(folder.filePath("a.dat"));
        touch(folder.filePath("B.DAT"));
        touch(folder.filePath("keep.txt"));
        QVERIFY(QDir(folder.path()).mkdir("sub.dat"));
        touch(folder.filePath("sub.dat/inner.dat"));
        QVERIFY(QFile::link(outside.filePath("target.dat"), folder.filePath("link.dat")));
        QVERIFY(QFile::link(outside.path(), folder.filePath("dirlink.dat")));

        const wildcard::Deletion result = wildcard::deleteMatching(folder.path(), "*.dat");
        QVERIFY(result.folderFound);
        QCOMPARE(result.matched, 4);
        QCOMPARE(result.deleted, 4);
        QCOMPARE(QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System),
                 QStringList({"keep.txt", "sub.dat"}));
        QVERIFY(QFile::exists(folder.filePath("sub.dat/inner.dat")));
        QVERIFY(QFile::exists(outside.filePath("target.dat")));
    }

    void deletionInAMissingFolderSaysSo()
    {
        QTemporaryDir folder;
        const wildcard::Deletion result = wildcard::deleteMatching(folder.filePath("none"), "*.*");
        QVERIFY(!result.folderFound);
        QCOMPARE(result.matched, 0);
    }

    void fileListShowsMatchingFilesWithNothingSelected()
    {
        QTemporaryDir folder;
        touch(folder.filePath("b.MP3"));
        touch(folder.filePath("a.wav"));
        touch(folder.filePath("notes.txt"));
        touch(folder.filePath("tool"), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        QVERIFY(QDir(folder.path()).mkdir("c.mp3"));
        FileList list;
        list.setPattern("*.mp3;*.wav");
        list.setPath(folder.path());
        QCOMPARE(list.listCount(), 2);
        QCOMPARE(list.item(0)->text(), QString("a.wav"));
        QCOMPARE(list.listIndex(), -1);
        QCOMPARE(list.fileName(), QString());

        list.executablesToo = true;
        list.setPath(folder.path());
        QCOMPARE(list.listCount(), 3);
        QCOMPARE(list.item(2)->text(), QString("tool"));
    }

    void fileListSelectionRaisesTheClickAndRefusesOutOfRange()
    {
        QTemporaryDir folder;
        touch(folder.filePath("one.mp3"));
        FileList list;
        list.setPattern("*.mp3");
        list.setPath(folder.path());
        QSignalSpy clicks(&list, &FileList::clicked);
        list.setListIndex(0);
        QCOMPARE(clicks.size(), 1);
        QCOMPARE(list.fileName(), QString("one.mp3"));
        QVERIFY_THROWS_EXCEPTION(Failure, list.setListIndex(1));
        QCOMPARE(list.listIndex(), 0);
        QCOMPARE(clicks.size(), 1);
        QVERIFY_THROWS_EXCEPTION(Failure, list.setPath(folder.filePath("gone")));
        QCOMPARE(list.path(), QDir::cleanPath(folder.path()));
    }

    // The keys move the selection as a click does, and raise the click once
    // for each move; a key that moves nothing raises nothing.
    void fileListKeysRaiseTheClickOncePerChange_data()
    {
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("index");
        QTest::newRow("down") << 0 << int(Qt::Key_Down) << "" << 1;
        QTest::newRow("up") << 2 << int(Qt::Key_Up) << "" << 1;
        QTest::newRow("home") << 2 << int(Qt::Key_Home) << "" << 0;
        QTest::newRow("end") << 0 << int(Qt::Key_End) << "" << 3;
        QTest::newRow("end from nothing chosen") << -1 << int(Qt::Key_End) << "" << 3;
        QTest::newRow("a typed letter") << 0 << 0 << "c" << 2;
        QTest::newRow("up at the top") << 0 << int(Qt::Key_Up) << "" << 0;
        QTest::newRow("end at the end") << 3 << int(Qt::Key_End) << "" << 3;
    }
    void fileListKeysRaiseTheClickOncePerChange()
    {
        QFETCH(int, start);
        QFETCH(int, key);
        QFETCH(QString, typed);
        QFETCH(int, index);
        QTemporaryDir folder;
        for (const char *name : {"a.mp3", "b.mp3", "c.mp3", "d.mp3"})
            touch(folder.filePath(name));
        FileList list;
        list.setPattern("*.mp3");
        list.setPath(folder.path());
        list.show();
        QVERIFY(QTest::qWaitForWindowExposed(&list));
        list.setFocus();
        if (start >= 0)
            list.setListIndex(start);
        QSignalSpy clicks(&list, &FileList::clicked);
        if (typed.isEmpty())
            QTest::keyClick(&list, Qt::Key(key));
        else
            QTest::keyClicks(&list, typed);
        QCOMPARE(list.listIndex(), index);
        QCOMPARE(clicks.size(), index == start ? 0 : 1);
        QCOMPARE(list.fileName(), list.item(index)->text());
    }

    // A click on another entry raises the click once, not once for the
    // change and again for the click; a click on the chosen entry raises it
    // too. Filling the list or taking the focus raises nothing.
    void fileListMouseRaisesTheClickOncePerClick()
    {
        QTemporaryDir folder;
        for (const char *name : {"a.mp3", "b.mp3"})
            touch(folder.filePath(name));
        FileList list;
        list.setPattern("*.mp3");
        QSignalSpy clicks(&list, &FileList::clicked);
        list.setPath(folder.path());
        list.show();
        QVERIFY(QTest::qWaitForWindowExposed(&list));
        list.setFocus();
        QCOMPARE(clicks.size(), 0);
        const auto clickOn = [&list](int row) {
            QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.visualItemRect(list.item(row)).center());
        };
        clickOn(1);
        QCOMPARE(clicks.size(), 1);
        QCOMPARE(list.listIndex(), 1);
        clickOn(1);
        QCOMPARE(clicks.size(), 2);
        clickOn(0);
        QCOMPARE(clicks.size(), 3);
        QCOMPARE(list.listIndex(), 0);
        list.setPath(folder.path());
        QCOMPARE(clicks.size(), 3);
        QCOMPARE(list.listIndex(), -1);
    }

    void folderListEntersSubfoldersAndGoesUp()
    {
        QTemporaryDir folder;
        QVERIFY(QDir(folder.path()).mkdir("Música"));
        DirList list;
        QSignalSpy changes(&list, &DirList::pathChanged);
        list.setPath(folder.path());
        const QList<QListWidgetItem *> found = list.findItems("Música", Qt::MatchExactly);
        QCOMPARE(found.size(), 1);
        emit list.itemActivated(found.first());
        QCOMPARE(list.path(), QDir::cleanPath(folder.filePath("Música")));
        emit list.itemActivated(list.item(0));
        QCOMPARE(list.path(), QDir::cleanPath(folder.path()));
        QCOMPARE(changes.size(), 3);
        QVERIFY_THROWS_EXCEPTION(Failure, list.setPath(folder.filePath("gone")));
    }

    void driveCStandsForTheRoot()
    {
        DriveList drives;
        QCOMPARE(drives.itemText(0), QString("C:\\"));
        QCOMPARE(DriveList::folderOf("c:\\"), QString("/"));
        QSignalSpy changes(&drives, &DriveList::driveChanged);
        drives.setDrive("C:\\");
        QCOMPARE(changes.size(), 1);
        QVERIFY_THROWS_EXCEPTION(Failure, drives.setDrive("Q:\\"));
    }
};

QTEST_MAIN(TestFileLists)
#include "tst_filelists.moc"
