// SPDX-FileCopyrightText: 2026 Ombrano developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "audiobeep.h"
#include "designwindow.h"
#include "eventcounter.h"
#include "failure.h"
#include "imagebutton.h"
#include "sqlitesettingsstore.h"
#include "textcodec.h"
#include "toolwindow.h"
#include "twips.h"
#include "userfolders.h"
#include "windowregistry.h"

#include <QDirIterator>
#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QProcess>
#include <QProgressBar>
#include <QScopeGuard>
#include <QStyleFactory>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>

#include <unistd.h>

namespace {

// A widget that also serves as a DesignWindow and counts every call to load() in one counter
// shared by all instances. The registry test uses it to see that showing a window loads it exactly
// once.
class CountingWindow : public QWidget, public DesignWindow
{
public:
    // One counter for every instance, and it is never reset on its own, so a test must set it to 0
    // before it counts.
    static inline int loads = 0;
    void load() override { ++loads; }
};

// Gives the full paths of all .png files anywhere below the folder, subfolders included. It is
// empty when the folder is missing or holds no pictures. The picture tests use it to see what
// ImageButton wrote to disk.
QStringList picturesIn(const QString &folder)
{
    QStringList found;
    QDirIterator files(folder, {"*.png"}, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext())
        found << files.next();
    return found;
}

} // namespace

class TestPlatform : public QObject
{
    Q_OBJECT
private slots:
    // QtTest runs init before each test function, so every test gets a new temporary folder.
    // Replacing the pointer destroys the previous QTemporaryDir, which removes that folder, so no
    // store file carries over from one test to the next.
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
    }

    // Nothing has been written, and the store's folder does not exist yet. The four-argument read
    // then gives back its default, and the three-argument read gives an empty string.
    void readGivesDefaultForAbsentKey()
    {
        SqliteSettingsStore store(path());
        QCOMPARE(store.read("Ombrano", "Options", "MusicBar", "0"), QString("0"));
        QCOMPARE(store.read("Ombrano", "Options", "MusicBar"), QString());
    }

    // The inner block closes the first store before the second one opens, so the values must have
    // reached the file and not only memory. Of the two writes to the same key, only the later one
    // ("nova") must remain.
    void valuesSurviveReopeningTheStore()
    {
        {
            SqliteSettingsStore store(path());
            store.write("Zevadori Reduzud", "Notas", "Nota", "linha 1\r\nlinha 2 ção");
            store.write("Zevadori Reduzud", "Notas", "Nota", "nova");
            store.write("Ombrano", "Options", "Beep", "1");
        }
        SqliteSettingsStore store(path());
        QCOMPARE(store.read("Zevadori Reduzud", "Notas", "Nota"), QString("nova"));
        QCOMPARE(store.read("Ombrano", "Options", "Beep"), QString("1"));
    }

    // Application, section and key are matched without regard to case. The second write therefore
    // replaces the first instead of adding a key, which leaves one entry.
    void keysMatchWithoutRegardToCase()
    {
        SqliteSettingsStore store(path());
        store.write("Ombrano", "Favoritos", "URLHistory1", "a");
        store.write("ombrano", "favoritos", "urlhistory1", "b");
        QCOMPARE(store.read("OMBRANO", "FAVORITOS", "URLHISTORY1"), QString("b"));
        QCOMPARE(store.list("Ombrano", "Favoritos").size(), 1);
    }

    void listKeepsFirstCreationOrder()
    {
        SqliteSettingsStore store(path());
        // Created newest first, then rewritten in the other order: the
        // listing follows creation, not the last write and not the names.
        for (int i = 10; i >= 1; --i)
            store.write("Ombrano", "Favoritos", QString("URLHistory%1").arg(i), QString("v%1").arg(i));
        // Rewriting every key in the opposite order must not move any of them. Sorting by name
        // would put URLHistory1 before URLHistory10 instead.
        for (int i = 1; i <= 10; ++i)
            store.write("Ombrano", "Favoritos", QString("URLHistory%1").arg(i), QString("w%1").arg(i));
        // A write to another section must not show up in the Favoritos listing.
        store.write("Ombrano", "Options", "MusicBar", "1");

        SqliteSettingsStore reopened(path());
        const auto entries = reopened.list("Ombrano", "Favoritos");
        QCOMPARE(entries.size(), 10);
        for (int i = 0; i < 10; ++i) {
            // Worked example: entries[0] is ("URLHistory10", "w10") and entries[9] is
            // ("URLHistory1", "w1"). This is creation order, holding the values of the last write.
            QCOMPARE(entries[i].first, QString("URLHistory%1").arg(10 - i));
            QCOMPARE(entries[i].second, QString("w%1").arg(10 - i));
        }
        // A section that was never written lists as empty, with no failure.
        QVERIFY(reopened.list("Ombrano", "Nada").isEmpty());
    }

    void storeFileIsReadableByItsOwnerOnly()
    {
        SqliteSettingsStore store(path());
        store.write("Ombrano", "Options", "Beep", "1");
        // The file exists after the first write. Its owner must be able to read it, while group
        // and others must not read it and others must not write it.
        const auto permissions = QFile(path()).permissions();
        QVERIFY(permissions & QFileDevice::ReadOwner);
        QVERIFY(!(permissions & (QFileDevice::ReadGroup | QFileDevice::ReadOther | QFileDevice::WriteOther)));
    }

    void unusableStoreGivesDefaultsAndReportsWrites()
    {
        // A path under a regular file can never be created.
        QFile blocker(m_dir->filePath("blocker"));
        // Creates an empty regular file named "blocker". The store path below then needs a folder
        // where a file already stands.
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        SqliteSettingsStore store(m_dir->filePath("blocker/settings.sqlite"));
        // The store reports that it is not open, yet reads still give their defaults and listings
        // stay empty. Only write and remove report a failure.
        QVERIFY(!store.isOpen());
        QCOMPARE(store.read("Ombrano", "Options", "MusicBar", "0"), QString("0"));
        QVERIFY(store.list("Ombrano", "Favoritos").isEmpty());
        // As the resume test below shows, firstFailure runs the lambda and gives back the message
        // of any Failure it throws, or nothing when none is thrown.
        const auto failure = firstFailure([&] { store.write("Ombrano", "Options", "MusicBar", "1"); });
        QVERIFY(failure.has_value());
        // The message must not be empty, so the user is given a reason.
        QVERIFY(!failure->isEmpty());
        QVERIFY(firstFailure([&] { store.remove("Ombrano", "Options", "MusicBar"); }).has_value());
    }

    // Removing forgets that key only, whatever its letter case, for good;
    // the others of its section keep their order, and an absent key is no
    // error.
    void removeForgetsOneKeyForGood()
    {
        {
            SqliteSettingsStore store(path());
            store.write("Ombrano", "Zoom", "a.example", "125");
            store.write("Ombrano", "Zoom", "b.example", "50");
            store.write("Ombrano", "Zoom", "c.example", "200");
            // The same key in another section, which the removal must leave alone.
            store.write("Ombrano", "Outra", "b.example", "1");
            // Every part is given in a different case from the write, and the key is still found
            // and removed.
            store.remove("OMBRANO", "zoom", "B.Example");
            // Removing a key that was never written must not throw.
            store.remove("Ombrano", "Zoom", "nunca.example");
            QCOMPARE(store.read("Ombrano", "Zoom", "b.example", "nada"), QString("nada"));
        }
        SqliteSettingsStore reopened(path());
        const QList<SettingsStore::Entry> expected {{"a.example", "125"}, {"c.example", "200"}};
        // After reopening, the two remaining keys keep their creation order, a and then c.
        QCOMPARE(reopened.list("Ombrano", "Zoom"), expected);
        QCOMPARE(reopened.read("Ombrano", "Outra", "b.example"), QString("1"));
        // A key written again after its removal is a new one, at the end.
        reopened.write("Ombrano", "Zoom", "b.example", "75");
        // The rewritten key goes to the end of the listing instead of back to its old place
        // between a and c.
        QCOMPARE(reopened.list("Ombrano", "Zoom").last(), SettingsStore::Entry("b.example", "75"));
    }

    // A damaged file is kept under a dated name, a fresh store starts, and
    // the user is told; nothing is refused afterwards.
    void damagedStoreIsSetAsideAndAFreshOneBegins_data()
    {
        // One row for each kind of damaged content written where the store expects its file.
        QTest::addColumn<QByteArray>("content");
        // 37 bytes of text repeated 200 times makes 7400 bytes that carry no database header.
        QTest::newRow("not a database") << QByteArray("this is no database at all, just text").repeated(200);
        QByteArray torn;
        {
            // Builds a real store of 200 entries of 500 characters each, so the file runs well
            // past 12 KiB and the bytes overwritten below fall inside it. It uses a file apart
            // from path(), and its bytes are copied into the row.
            SqliteSettingsStore store(m_dir->filePath("model.sqlite"));
            for (int i = 0; i < 200; ++i)
                store.write("Ombrano", "Favoritos", QString("URLHistory%1").arg(i), QString(500, QChar('x')));
        }
        QFile model(m_dir->filePath("model.sqlite"));
        QVERIFY(model.open(QIODevice::ReadOnly));
        torn = model.readAll();
        // The header stays, the pages after it are overwritten.
        torn.replace(4096, 8192, QByteArray(8192, '\xff'));
        QTest::newRow("pages overwritten") << torn;
    }
    void damagedStoreIsSetAsideAndAFreshOneBegins()
    {
        QFETCH(QByteArray, content);
        // The damaged file is written before any store exists, so its folder has to be made here.
        QVERIFY(QDir().mkpath(QFileInfo(path()).path()));
        QFile damaged(path());
        QVERIFY(damaged.open(QIODevice::WriteOnly));
        damaged.write(content);
        damaged.close();
        // Opening must succeed despite the damage. The notice to the user mentions "danificado",
        // and the fresh store accepts writes at once.
        SqliteSettingsStore store(path());
        QVERIFY(store.isOpen());
        QVERIFY(store.notice().contains("danificado"));
        store.write("Ombrano", "Options", "MusicBar", "1");
        QCOMPARE(store.read("Ombrano", "Options", "MusicBar"), QString("1"));
        // Exactly one file is set aside, under a name starting "settings.sqlite.danificado-", and
        // it must hold the written bytes unchanged.
        const QStringList kept = QDir(QFileInfo(path()).path()).entryList({"settings.sqlite.danificado-*"});
        QCOMPARE(kept.size(), 1);
        QFile keptFile(QFileInfo(path()).dir().filePath(kept.first()));
        QVERIFY(keptFile.open(QIODevice::ReadOnly));
        QCOMPARE(keptFile.readAll(), content);
    }

    void readOnlyStoreReadsAndRefusesWrites()
    {
        {
            SqliteSettingsStore store(path());
            store.write("Ombrano", "Options", "Beep", "1");
        }
        // Leaves only owner-read, so the file is read-only even for its owner.
        QVERIFY(QFile::setPermissions(path(), QFileDevice::ReadOwner));
        // Root ignores file modes, so the file stays writable and the test could not see a
        // refusal.
        if (QFileInfo(path()).isWritable())
            QSKIP("the file stays writable for this user (root)");
        SqliteSettingsStore store(path());
        QCOMPARE(store.read("Ombrano", "Options", "Beep"), QString("1"));
        // Opening read-only still yields a notice for the user.
        QVERIFY(!store.notice().isEmpty());
        QVERIFY(firstFailure([&] { store.write("Ombrano", "Options", "Beep", "0"); }).has_value());
        QVERIFY(firstFailure([&] { store.remove("Ombrano", "Options", "Beep"); }).has_value());
        // A store opened anew on the same file still reads "1", so neither the refused write nor
        // the refused remove changed the file.
        QCOMPARE(SqliteSettingsStore(path()).read("Ombrano", "Options", "Beep"), QString("1"));
    }

    // Two copies of the program write at the same time; each value lands.
    void twoStoresOnOneFileKeepEachOthersWrites()
    {
        // Two connections are open on one file at once, and their writes alternate between
        // sections A and B, 50 each.
        SqliteSettingsStore first(path());
        SqliteSettingsStore second(path());
        for (int i = 0; i < 50; ++i) {
            first.write("Ombrano", "A", QString::number(i), "first");
            second.write("Ombrano", "B", QString::number(i), "second");
        }
        SqliteSettingsStore reopened(path());
        // An empty notice shows the concurrent writes did not leave a file that the next opening
        // takes as damaged.
        QVERIFY(reopened.notice().isEmpty());
        QCOMPARE(reopened.list("Ombrano", "A").size(), 50);
        QCOMPARE(reopened.list("Ombrano", "B").size(), 50);
    }

    void imageButtonIsNamedByItsTipAndPressedFromTheKeyboard_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("presses");
        // Space, Return and the keypad Enter each give one click, and a letter gives none.
        QTest::newRow("Space") << int(Qt::Key_Space) << 1;
        QTest::newRow("Return") << int(Qt::Key_Return) << 1;
        QTest::newRow("Enter") << int(Qt::Key_Enter) << 1;
        QTest::newRow("a letter") << int(Qt::Key_A) << 0;
    }
    void imageButtonIsNamedByItsTipAndPressedFromTheKeyboard()
    {
        QFETCH(int, key);
        QFETCH(int, presses);
        // The arguments are the tip text, a theme icon name and a standard pixmap fallback. The
        // tip becomes the accessible name checked next.
        ImageButton image("Refrescar", "view-refresh", QStyle::SP_BrowserReload);
        QCOMPARE(image.accessibleName(), QString("Refrescar"));
        // Tab focus lets a keyboard user reach the button, since it cannot be pressed from the
        // keyboard without it.
        QVERIFY(image.focusPolicy() & Qt::TabFocus);
        QSignalSpy clicks(&image, &ImageButton::clicked);
        // keyClick sends both a press and a release of the key.
        QTest::keyClick(&image, Qt::Key(key));
        QCOMPARE(clicks.size(), presses);
    }

    // Every browser window has the same row of image buttons: a picture is
    // looked up and decoded once and shared, not once a window, and a
    // button given a picture of its own changes no other.
    void imageButtonsOfOneDesignShareTheirPicture_data()
    {
        QTest::addColumn<QString>("otherTheme");
        QTest::addColumn<int>("otherFallback");
        QTest::addColumn<bool>("shared");
        QTest::newRow("the same design") << "view-refresh" << int(QStyle::SP_BrowserReload) << true;
        QTest::newRow("another picture") << "process-stop" << int(QStyle::SP_BrowserStop) << false;
    }
    void imageButtonsOfOneDesignShareTheirPicture()
    {
        QFETCH(QString, otherTheme);
        QFETCH(int, otherFallback);
        QFETCH(bool, shared);
        ImageButton first("Refrescar", "view-refresh", QStyle::SP_BrowserReload);
        ImageButton second("Outro", otherTheme, QStyle::StandardPixmap(otherFallback));
        // Each button is sized and shown so that it has drawn a pixmap to compare.
        for (ImageButton *image : {&first, &second}) {
            image->resize(32, 32);
            image->show();
        }
        QVERIFY(!first.pixmap().isNull());
        // QPixmap cache keys are equal only for the same pixmap data. Buttons of the same design
        // must share it, and a different icon must not.
        QCOMPARE(first.pixmap().cacheKey() == second.pixmap().cacheKey(), shared);

        const qint64 before = second.pixmap().cacheKey();
        QPixmap own(16, 16);
        own.fill(Qt::red);
        // Giving the first button its own picture must give it new pixmap data while the second
        // keeps the shared one.
        first.setPicture(QIcon(own));
        QVERIFY(first.pixmap().cacheKey() != before);
        QCOMPARE(second.pixmap().cacheKey(), before);
    }

    // The pictures the buttons drew are kept between runs and read back
    // as they were, unless the button, its size, the style or the icon
    // theme differ; a damaged file is drawn again and replaced. Read ahead
    // (as the program does while it starts), a picture is taken from what
    // was read, not from its file again.
    void keptPicturesAreDrawnInTheNextRun_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("side");
        QTest::addColumn<QString>("style");
        QTest::addColumn<QString>("theme");
        QTest::addColumn<bool>("kept");
        QTest::addColumn<bool>("readAhead");
        // Each row differs from the first run (Fusion, 32 pixels, current icon theme, file read at
        // startup) in exactly one thing.
        const QString fusion = "Fusion";
        QTest::newRow("the same button") << "red" << 32 << fusion << QString() << true << false;
        QTest::newRow("another size") << "red" << 48 << fusion << QString() << false << false;
        QTest::newRow("another style") << "red" << 32 << "Windows" << QString() << false << false;
        QTest::newRow("another icon theme") << "red" << 32 << fusion << "another" << false << false;
        QTest::newRow("a damaged file") << "damaged" << 32 << fusion << QString() << false << false;
        QTest::newRow("the same button, read ahead") << "red" << 32 << fusion << QString() << true << true;
        QTest::newRow("another size, read ahead") << "red" << 48 << fusion << QString() << false << true;
        QTest::newRow("a damaged file, read ahead") << "damaged" << 32 << fusion << QString() << false << true;
    }
    void keptPicturesAreDrawnInTheNextRun()
    {
        QFETCH(QString, file);
        QFETCH(int, side);
        QFETCH(QString, style);
        QFETCH(QString, theme);
        QFETCH(bool, kept);
        QFETCH(bool, readAhead);
        QTemporaryDir folder;
        const QString themeBefore = QIcon::themeName();
        // The icon theme and the picture folder are global. The guard puts them back even when a
        // failed check returns from the test early.
        const auto restore = qScopeGuard([&themeBefore] {
            QIcon::setThemeName(themeBefore);
            ImageButton::keepPicturesIn(QString());
        });
        // QWidget::setStyle takes no ownership of the style. Declaring the owner before the
        // buttons makes it outlive them, because locals are destroyed in reverse order.
        std::unique_ptr<QStyle> fusionStyle(QStyleFactory::create("Fusion"));
        ImageButton::keepPicturesIn(folder.path());
        ImageButton first("Refrescar", "view-refresh", QStyle::SP_BrowserReload);
        first.setStyle(fusionStyle.get());
        first.resize(32, 32);
        // Drawing the first pixmap is what writes the single kept file counted below.
        const QImage drawn = first.pixmap().toImage();
        const QStringList files = picturesIn(folder.path());
        QCOMPARE(files.size(), 1);
        QFile changed(files.first());
        QVERIFY(changed.open(QIODevice::WriteOnly));
        // Replaces the kept file with a plain red image of the same size, or with bytes that are
        // no PNG. A red centre later can only come from the kept file, since a freshly drawn
        // reload icon is not solid red there.
        if (file == "red") {
            QImage red(drawn.size(), QImage::Format_ARGB32);
            red.fill(Qt::red);
            QVERIFY(red.save(&changed, "PNG"));
        } else {
            changed.write("not a picture");
        }
        changed.close();
        // Stays empty unless read ahead, in which case the next run takes pictures from here.
        ReadPictures read;
        if (readAhead) {
            read = readKeptPictures(folder.path());
            // Changed once read: only what was read is red.
            if (file == "red") {
                // The file turns blue after it was read, so a red result proves the picture came
                // from what was read and not from the file.
                QImage blue(drawn.size(), QImage::Format_ARGB32);
                blue.fill(Qt::blue);
                QVERIFY(blue.save(files.first(), "PNG"));
            }
        }

        // The next run.
        ImageButton::keepPicturesIn(folder.path(), read);
        if (!theme.isEmpty())
            QIcon::setThemeName(theme);
        std::unique_ptr<QStyle> otherStyle(QStyleFactory::create(style));
        ImageButton second("Refrescar", "view-refresh", QStyle::SP_BrowserReload);
        second.setStyle(otherStyle.get());
        second.resize(side, side);
        const QImage again = second.pixmap().toImage();
        // The centre is red only when the kept picture was used, and every changed row must draw
        // anew.
        QCOMPARE(again.pixelColor(again.rect().center()) == QColor(Qt::red), kept);
        // A damaged file is ignored, and the new drawing matches the first run's exactly.
        if (file == "damaged")
            QCOMPARE(again, drawn);
        // A new theme, style or Qt starts a folder of its own and the old
        // one goes; a damaged file is written again.
        for (const QString &picture : picturesIn(folder.path()))
            QVERIFY(!QImage(picture).isNull());
        // Only one subfolder may remain in the picture folder after the run.
        QCOMPARE(QDir(folder.path()).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size(), 1);
    }

    // Where pictures cannot be written the buttons draw all the same, and a
    // button given a picture of its own draws that one, never a kept one.
    void picturesNotKeptStillDraw()
    {
        const auto restore = qScopeGuard([] { ImageButton::keepPicturesIn(QString()); });
        // No folder can be made under /proc, so pictures cannot be kept. The button must still
        // draw.
        ImageButton::keepPicturesIn("/proc/no-such-folder/pictures");
        ImageButton image("Refrescar", "view-refresh", QStyle::SP_BrowserReload);
        image.resize(32, 32);
        QVERIFY(!image.pixmap().isNull());

        QTemporaryDir folder;
        // Now a writable folder is in use. A button given its own picture must still write nothing
        // there (checked at the end) and draw its own blue picture, not a kept one.
        ImageButton::keepPicturesIn(folder.path());
        QPixmap own(16, 16);
        own.fill(Qt::blue);
        image.setPicture(QIcon(own));
        const QImage drawn = image.pixmap().toImage();
        QCOMPARE(drawn.pixelColor(drawn.rect().center()), QColor(Qt::blue));
        QVERIFY(picturesIn(folder.path()).isEmpty());
    }

    // A progress bar in a child window of the frame: a new value draws the
    // bar with the next paint, and paints no window beneath it on the spot.
    void aProgressValuePaintsNoWindowBeneathOnTheSpot_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        // -1 skips setValue, so the bar keeps the starting value QProgressBar gives it, one below
        // its minimum, and the new value is its first.
        QTest::newRow("a new bar to 0") << -1 << 0;
        QTest::newRow("a step of the load") << 10 << 40;
    }
    void aProgressValuePaintsNoWindowBeneathOnTheSpot()
    {
        QFETCH(int, from);
        QFETCH(int, to);
        QMdiArea area;
        area.resize(400, 300);
        QMdiSubWindow *beneath = area.addSubWindow(new QWidget);
        beneath->setGeometry(0, 0, 300, 200);
        auto *window = new QWidget;
        auto *bar = new QProgressBar(window);
        bar->setGeometry(10, 10, 200, 20);
        // The second window is placed 20 pixels off the first, so it and its bar lie over part of
        // the window beneath.
        QMdiSubWindow *above = area.addSubWindow(window);
        above->setGeometry(20, 20, 300, 200);
        area.show();
        QVERIFY(QTest::qWaitForWindowExposed(&area));
        if (from >= 0)
            bar->setValue(from);
        // Lets the pending paints of showing and of the first value finish, so the counters start
        // from quiet.
        QCoreApplication::processEvents();

        // Each counter counts the paint events reaching the object it is installed on.
        EventCounter beneathPaints(QEvent::Paint), barPaints(QEvent::Paint);
        beneath->installEventFilter(&beneathPaints);
        bar->installEventFilter(&barPaints);
        toolwindow::setProgressValue(bar, to);
        QCOMPARE(bar->value(), to);
        // Right after the new value, neither the window beneath nor the bar has painted, so no
        // paint happened on the spot.
        QCOMPARE(beneathPaints.count, 0);
        QCOMPARE(barPaints.count, 0);
        // QTRY_VERIFY keeps running the event loop until the bar receives its deferred paint, or
        // until the default timeout fails the test.
        QTRY_VERIFY(barPaints.count > 0);
    }

    // A click may close the button's window, and the window may be gone by
    // the time the handler returns: the button hands the click on last,
    // touches nothing of itself afterwards (the sanitizers see any touch),
    // and keeps the press from going on to the window.
    void aClickIsTheButtonsLastActAndStaysWithIt_data()
    {
        QTest::addColumn<bool>("byKey");
        QTest::addColumn<bool>("closes");
        QTest::newRow("mouse, the window goes") << false << true;
        QTest::newRow("mouse, the window stays") << false << false;
        QTest::newRow("Space, the window goes") << true << true;
        QTest::newRow("Space, the window stays") << true << false;
    }
    void aClickIsTheButtonsLastActAndStaysWithIt()
    {
        QFETCH(bool, byKey);
        QFETCH(bool, closes);
        // The QPointer turns null once the window is deleted, which lets the test tell whether the
        // click closed it.
        QPointer<QWidget> window = new QWidget;
        auto *image = new ImageButton("Ok", "dialog-ok", QStyle::SP_DialogOkButton, window);
        image->setGeometry(10, 10, 32, 32);
        int clicks = 0;
        // When the row closes the window, the handler deletes it (and the button with it) at once
        // by sending the deferred delete right away instead of waiting for the event loop.
        connect(image, &ImageButton::clicked, window.data(), [&clicks, &window, closes] {
            ++clicks;
            if (!closes)
                return;
            window->deleteLater();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        });
        // Counts the press or release that reaches the window. A button that keeps the event stops
        // it from going on to its parent.
        EventCounter reachedWindow(byKey ? QEvent::KeyPress : QEvent::MouseButtonRelease);
        window->installEventFilter(&reachedWindow);
        window->show();
        if (byKey) {
            // Pressed on the key's release, as any button is.
            QTest::keyPress(image, Qt::Key_Space);
            QTest::keyRelease(image, Qt::Key_Space);
        } else {
            QTest::mousePress(image, Qt::LeftButton);
            QTest::mouseRelease(image, Qt::LeftButton);
        }
        QCOMPARE(clicks, 1);
        QCOMPARE(window.isNull(), closes);
        QCOMPARE(reachedWindow.count, 0);
        // Deleting a null pointer does nothing, and otherwise this frees the window, which has no
        // parent to delete it.
        delete window;
    }

    // What can be pasted into a text box comes back from the store as it
    // went in; half of a surrogate pair, which UTF-8 cannot hold, comes back
    // as U+FFFD without taking its neighbours with it.
    void oddCharactersSurviveTheStore_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("stored");
        // Holds a terminal escape sequence, BEL, DEL and a tab between two letters.
        const QString control("a\x01\x07\x1b[2J\x7f\tb");
        QTest::newRow("control characters") << control << control;
        // The explicit length of 12 keeps the embedded nul and the text after it in the string.
        const QString nul = QString::fromUtf16(u"antes\0depois", 12);
        QTest::newRow("embedded nul") << nul << nul;
        // A correctly ordered surrogate pair: one character in two UTF-16 units.
        const QString pair = QString::fromUtf16(u"x\xD83D\xDE00y", 4);
        QTest::newRow("surrogate pair") << pair << pair;
        // Each lone half becomes one U+FFFD, and the letters around it stay.
        QTest::newRow("lone high surrogate") << QString::fromUtf16(u"x\xD800y", 3) << QString("x\uFFFDy");
        QTest::newRow("lone low surrogate at the end") << QString::fromUtf16(u"x\xDC00", 2) << QString("x\uFFFD");
        QTest::newRow("pair the wrong way round") << QString::fromUtf16(u"\xDC00\xD800", 2) << QString("\uFFFD\uFFFD");
        // One million euro signs, about 3 MiB in UTF-8 at three bytes each.
        const QString megabyte(1024 * 1024, QChar(0x20AC));
        QTest::newRow("a megabyte") << megabyte << megabyte;
    }
    void oddCharactersSurviveTheStore()
    {
        QFETCH(QString, value);
        QFETCH(QString, stored);
        {
            SqliteSettingsStore store(path());
            // The value is also used as the key, so both the key and the value pass through the
            // store.
            store.write("Ombrano", "Favoritos", value, value);
            // A second entry after the odd one shows that the odd key neither swallows nor damages
            // its neighbour.
            store.write("Ombrano", "Favoritos", "depois", "ok");
        }
        SqliteSettingsStore store(path());
        QCOMPARE(store.read("Ombrano", "Favoritos", value), stored);
        const QList<SettingsStore::Entry> entries = store.list("Ombrano", "Favoritos");
        QCOMPARE(entries.size(), 2);
        // The listing gives the replaced form for both key and value, in creation order.
        QCOMPARE(entries.first(), SettingsStore::Entry(stored, stored));
        QCOMPARE(store.read("Ombrano", "Favoritos", "depois"), QString("ok"));
    }

    void windows1252RoundTrip_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("ascii with CR LF") << QString("a\r\nb") << QByteArray("a\r\nb");
        // In Windows-1252, ç is 0xE7 and ã is 0xE3.
        QTest::newRow("latin letters") << QString("ção") << QByteArray("\xe7\xe3o");
        // The euro sign maps to 0x80, and the curly quotes to 0x93 and 0x94.
        QTest::newRow("euro and quotes") << QString("€ “x”") << QByteArray("\x80 \x93x\x94");
        // Bytes the code page leaves undefined survive a load and a save.
        QTest::newRow("control characters") << QString("\x01\x1b\x7f\t") << QByteArray("\x01\x1b\x7f\t");
        // The five bytes without a character in the code page map to the code points of the same
        // value and back, so a file holding them is loaded and saved unchanged.
        QTest::newRow("undefined bytes") << QString("\u0081\u008d\u008f\u0090\u009d")
                                         << QByteArray("\x81\x8d\x8f\x90\x9d");
    }
    void windows1252RoundTrip()
    {
        QFETCH(QString, text);
        QFETCH(QByteArray, bytes);
        QCOMPARE(textcodec::toWindows1252(text), bytes);
        QCOMPARE(textcodec::fromWindows1252(bytes), text);
    }

    void charactersOutsideTheCodePageBecomeQuestionMarks_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("bytes");
        // Each character outside the code page becomes one '?', while the letters around them
        // stay.
        QTest::newRow("chinese and greek") << QString("a\u4e2d\u0394b") << QByteArray("a??b");
        // Each lone surrogate also becomes a single '?'.
        QTest::newRow("lone surrogates") << QString::fromUtf16(u"a\xD800"
                                                               u"b\xDFFF",
                                                               4)
                                         << QByteArray("a?b?");
    }
    void charactersOutsideTheCodePageBecomeQuestionMarks()
    {
        QFETCH(QString, text);
        QFETCH(QByteArray, bytes);
        QCOMPARE(textcodec::toWindows1252(text), bytes);
    }

    void appendingToAnUnwritablePathFails()
    {
        const QString missing = m_dir->filePath("no/such/folder/file.txt");
        QVERIFY(firstFailure([&] { textcodec::appendTextFile(missing, "x"); }).has_value());
        // An empty path fails as well and throws a Failure.
        QVERIFY(firstFailure([&] { textcodec::appendTextFile("", "x"); }).has_value());
        const QString file = m_dir->filePath("f.txt");
        // Two appends to a new file add up, and reading the file gives back both lines with their
        // CR LF intact.
        textcodec::appendTextFile(file, "um\r\n");
        textcodec::appendTextFile(file, "dois\r\n");
        QCOMPARE(textcodec::readTextFile(file), QString("um\r\ndois\r\n"));
    }

    // "@" stands for the temporary folder. "blocker" is a plain file, so
    // nothing can be made under it, not even by root.
    void dataFolderIsTheProgramFolderOnlyWhenItCanBeWritten_data()
    {
        QTest::addColumn<QString>("programFolder");
        QTest::addColumn<QString>("expected");
        QTest::newRow("writable program folder") << "@/program"
                                                 << "@/program";
        QTest::newRow("program folder under a file") << "@/blocker/program"
                                                     << "@/user/data";
        QTest::newRow("missing program folder") << "@/missing"
                                                << "@/user/data";
        QTest::newRow("no program folder") << ""
                                           << "@/user/data";
    }
    void dataFolderIsTheProgramFolderOnlyWhenItCanBeWritten()
    {
        QFETCH(QString, programFolder);
        QFETCH(QString, expected);
        const QString root = m_dir->path();
        // Every row sees the same layout: a writable "program" folder and the file "blocker".
        QVERIFY(QDir(root).mkdir("program"));
        QFile blocker(root + "/blocker");
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();

        // The program folder is chosen when it can be written. In every other case the fallback is
        // used, and it is created as the isDir check below shows. Both placeholders are replaced
        // in place in the fetched strings.
        const QString chosen = dataFolderFor(programFolder.replace("@", root), root + "/user/data");
        QCOMPARE(chosen, expected.replace("@", root));
        QVERIFY(QFileInfo(chosen).isDir());
        // The write test leaves nothing behind.
        QCOMPARE(QDir(root + "/program").entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), {});
    }

    // On a full disk a write fails with a reason and what was there before
    // stays whole. Needs a small disk of its own, which only root may mount.
    void fullDiskRefusesWritesAndKeepsWhatWasThere_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("text file replaced") << "replace";
        QTest::newRow("text file appended to") << "append";
        QTest::newRow("settings store") << "store";
    }
    void fullDiskRefusesWritesAndKeepsWhatWasThere()
    {
        QFETCH(QString, kind);
        const QString disk = m_dir->filePath("disk");
        QVERIFY(QDir().mkpath(disk));
        // Runs only as root and only when a 512 KiB tmpfs mounts on the folder. Otherwise the test
        // is skipped.
        if (geteuid() != 0 || QProcess::execute("mount", {"-t", "tmpfs", "-o", "size=512k", "tmpfs", disk}) != 0)
            QSKIP("a small disk can only be mounted by root");
        // Unmounts even when a failed check returns early, so the temporary folder can be removed
        // afterwards.
        const auto unmount = qScopeGuard([&] { QProcess::execute("umount", {disk}); });
        const QString file = disk + "/file";
        const QString old = "antes\r\n";
        std::function<void(const QString &)> write;
        std::function<QString()> read;
        if (kind == "store") {
            // Shared so that every copy of the write function uses one store that stays open
            // across writes.
            auto store = std::make_shared<SqliteSettingsStore>(file);
            write = [store](const QString &value) { store->write("Ombrano", "Notas", "Nota", value); };
            // Each read opens a new store, so it sees what is on disk and not what one connection
            // holds.
            read = [file] { return SqliteSettingsStore(file).read("Ombrano", "Notas", "Nota"); };
        } else {
            write = [file, kind](const QString &value) {
                // "append" adds to the file, while "replace" writes the whole file anew.
                kind == "append" ? textcodec::appendTextFile(file, value) : textcodec::writeTextFile(file, value);
            };
            read = [file] { return textcodec::readTextFile(file); };
        }
        write(old);
        // One million characters need at least 1 MiB on disk, twice the size of the small disk.
        const QString tooBig(1024 * 1024, QLatin1Char('x'));
        const auto failure = firstFailure([&] { write(tooBig); });
        QVERIFY(failure.has_value());
        QVERIFY(!failure->isEmpty());
        // After the failed write the earlier content reads back whole.
        QCOMPARE(read(), old);
        // Once there is room again, writing works.
        write("depois");
        // For the append row the file holds old + "depois", and for the others it holds "depois"
        // alone.
        QCOMPARE(read(), kind == "append" ? old + "depois" : QString("depois"));
    }

    void resumeNextSkipsOnlyTheFailingStep()
    {
        QStringList ran;
        // The steps run in order. A Failure thrown by one step skips only that step, so the third
        // still runs.
        resumeNext({[&] { ran << "1"; }, [&] { throw Failure("x"); }, [&] { ran << "3"; }});
        QCOMPARE(ran, QStringList({"1", "3"}));
        // firstFailure gives back the thrown message, accents included.
        QCOMPARE(firstFailure([] { throw Failure("descrição"); }).value_or(""), QString("descrição"));
    }

    void twipsConvertAtFifteenToThePixel()
    {
        // 1440 twips at 15 per pixel is 96 pixels.
        QCOMPARE(twips::toPixels(1440), 96);
        // x 120/15 = 8, y 1320/15 = 88, width 150/15 = 10 and height 285/15 = 19.
        QCOMPARE(twips::rect(120, 1320, 150, 285), QRect(8, 88, 10, 19));
    }

    void registryKeepsOneDefaultInstanceUntilClosed()
    {
        WindowRegistry registry;
        QMdiArea area;
        area.show();
        // The frame area is set before Form1 is defined as a frame child or shown.
        registry.setFrameArea(&area);
        int made = 0;
        // The factory counts each call, so the test sees when the registry makes a new window and
        // when it reuses one.
        registry.define(WindowNames::Form1, WindowRegistry::Placement::FrameChild, [&] {
            ++made;
            auto *w = new CountingWindow;
            w->setObjectName(WindowNames::Form1.toString());
            return w;
        });
        CountingWindow::loads = 0;
        // Showing creates the default instance once, loads it once and makes it visible, and get
        // then returns that same window.
        QWidget *first = registry.show(WindowNames::Form1);
        QCOMPARE(registry.get(WindowNames::Form1), first);
        QCOMPARE(made, 1);
        QCOMPARE(CountingWindow::loads, 1);
        QVERIFY(first->isVisible());

        QPointer<QWidget> closed = first;
        // The window is deleted later rather than at once, so the check waits for the QPointer to
        // turn null.
        WindowRegistry::closeWindow(first);
        QTRY_VERIFY(closed.isNull());
        // After the close, find gives null without creating anything, while get makes a new
        // default instance, the factory's second call.
        QCOMPARE(registry.find(WindowNames::Form1), nullptr);
        QVERIFY(registry.get(WindowNames::Form1));
        QCOMPARE(made, 2);
        // createInstance gives a window apart from the default one.
        QVERIFY(registry.createInstance(WindowNames::Form1) != registry.get(WindowNames::Form1));
        // A name that was never defined gives null.
        QCOMPARE(registry.get(WindowNames::Form2), nullptr);
    }

    void beepToneHasItsPitchAndLength_data()
    {
        QTest::addColumn<int>("rate");
        QTest::addColumn<int>("frequency");
        QTest::addColumn<int>("duration");
        QTest::newRow("800 Hz, 200 ms at 44.1 kHz") << 44100 << 800 << 200;
        QTest::newRow("800 Hz, 200 ms at 48 kHz") << 48000 << 800 << 200;
        QTest::newRow("440 Hz, 100 ms at 8 kHz") << 8000 << 440 << 100;
    }
    void beepToneHasItsPitchAndLength()
    {
        QFETCH(int, rate);
        QFETCH(int, frequency);
        QFETCH(int, duration);
        const QList<float> samples = toneSamples(rate, frequency, duration);
        // The sample count is rate * duration / 1000, for example 44100 * 200 / 1000 = 8820.
        QCOMPARE(samples.size(), rate * duration / 1000);
        int crossings = 0;
        float loudest = 0;
        for (qsizetype i = 0; i < samples.size(); ++i) {
            loudest = qMax(loudest, std::abs(samples[i]));
            if (i > 0 && (samples[i - 1] < 0) != (samples[i] < 0))
                ++crossings;
        }
        // Two zero crossings per cycle.
        const int cycles = frequency * duration / 1000;
        // For 800 Hz over 200 ms that is 160 cycles and about 320 sign changes. For 440 Hz over
        // 100 ms it is 44 cycles and 88 changes, and the slack of 2 allows for the ends.
        QVERIFY2(std::abs(crossings - 2 * cycles) <= 2, qPrintable(QString::number(crossings)));
        // The peak stays within [-1, 1] yet comes within 5% of full scale.
        QVERIFY(loudest <= 1.0f && loudest > 0.95f);
        // It starts and ends in silence, so it does not click.
        QCOMPARE(samples.first(), 0.0f);
        QVERIFY(std::abs(samples.last()) < 0.01f);
    }

private:
    // The store lives in a "store" subfolder, which does not exist when a test starts.
    QString path() const { return m_dir->filePath("store/settings.sqlite"); }
    // Replaced by init before each test function.
    std::unique_ptr<QTemporaryDir> m_dir;
};

QTEST_MAIN(TestPlatform)
#include "tst_platform.moc"
