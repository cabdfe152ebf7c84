// SPDX-FileCopyrightText: 2026 Ombrano developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "fakeservices.h"
#include "filelists.h"
#include "form2.h"
#include "form3.h"
#include "frmbrowser.h"
#include "imagebutton.h"
#include "mdiform1.h"
#include "ombrano.h"
#include "picture1.h"
#include "windowfixture.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QtTest>

namespace {

// The music folder of most tests: three files the pattern takes, in the
// list's order, and two it leaves out.
const QStringList music = {"a.mp3", "B.WAV", "c.wma"};
// B.WAV is upper case, and openingListsTheStoredFolder expects it among the listed entries, so the
// file pattern must match extensions without regard to case.
const QStringList notMusic = {"leia-me.txt", "capa.jpg"};

// The click lands on the centre of the control's own rectangle, with the left button and no
// modifiers.
void click(QWidget *control)
{
    // A failed QVERIFY here returns only from this helper. The failure is still recorded, and the
    // calling test goes on to its next line.
    QVERIFY(control);
    QTest::mouseClick(control, Qt::LeftButton, {}, control->rect().center());
}

} // namespace

// Each test function, and each of its data rows, runs between init and cleanup. The services,
// settings, frame and windows are therefore made fresh for every row. Only m_music is shared
// across rows.
class TestPlayer : public WindowFixture
{
    Q_OBJECT
private slots:
    void init()
    {
        // The services must exist before any file or setting is written. storeFolder writes
        // through m_services->settings.
        makeServices();
        QVERIFY(m_music.isValid());
        // m_music lives as long as the test object, so these files outlast each test. Opening with
        // WriteOnly creates each one, or truncates one left by an earlier test, as an empty file.
        for (const QString &name : music + notMusic) {
            QFile file(m_music.filePath(name));
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        // The folder is stored before start(), so the settings already name the music folder by
        // the time any test opens a player.
        storeFolder(m_music.path());
        start();
    }
    // tearDown undoes init after every row, including a row whose checks failed.
    void cleanup() { tearDown(); }

    // The rows cover several edge cases. Fractions of a second are dropped, so 999 ms shows 00:00
    // and 59999 ms shows 00:59. Minutes are not folded into hours: 75 × 60000 + 3000 = 4503000 ms
    // shows 75:03. A negative time shows the same as zero.
    void timesAreMinutesAndSeconds_data()
    {
        QTest::addColumn<qint64>("milliseconds");
        QTest::addColumn<QString>("text");
        QTest::newRow("start") << qint64(0) << "00:00";
        QTest::newRow("not yet a second") << qint64(999) << "00:00";
        QTest::newRow("last second of a minute") << qint64(59999) << "00:59";
        QTest::newRow("a minute") << qint64(60000) << "01:00";
        QTest::newRow("past an hour") << qint64(75 * 60000 + 3000) << "75:03";
        QTest::newRow("unknown") << qint64(-1) << "00:00";
    }
    void timesAreMinutesAndSeconds()
    {
        QFETCH(qint64, milliseconds);
        QFETCH(QString, text);
        // timeText is static, so no window or player is needed to check it.
        QCOMPARE(MediaPlayer::timeText(milliseconds), text);
    }

    // Each row names a window, a child's object name and the text that the child must show. The
    // rows are named "<window> <control>", so a failing control is identified in the test output.
    void controlsCarryTheirTexts_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("text");
        // A three-element array per row lets the loop below unpack window, control and text by
        // structured binding.
        const QList<std::array<const char *, 3>> rows = {
            {"Form2", "Image8", "Ver em modo Barra"},
            {"Form2", "label1", "Seleccionar Pasta"},
            {"Form2", "label2", "Fechar Tonalis"},
            {"Form2", "Image7", "Tocar rápido para a frente"},
            {"Form2", "Image1", "Tocar rápido para trás"},
            {"Form2", "Image2", "Musica Anterior"},
            {"Form2", "Image3", "Parar Musica"},
            {"Form2", "Image4", "Tocar Musica"},
            {"Form2", "Image5", "Musica Seguinte"},
            {"Form2", "Image6", "Pausar Musica"},
            {"Form2", "Label4", "Tempo Actual:"},
            {"Form2", "Label3", "Tempo total:"},
            {"Form2", "Check1", "Guardar Localização Das Musicas Ao Sair"},
            {"Picture1", "Imagestop", "Parar Musica"},
            {"Picture1", "imgplay", "Tocar Musica"},
            {"Picture1", "imgpause", "Pausar Musica"},
            {"Picture1", "imgback(0)", "Musica Anterior"},
            {"Picture1", "imgnext", "Próxima Musica"},
            {"Picture1", "lbltitulo", "Nada a tocar..."},
            {"Picture1", "lbltmpactual", "00:00"},
            {"Picture1", "Label1", "/ "},
            {"Picture1", "lbltmptotal", "00:00"},
            {"Picture1", "Image1", "Ver em modo Normal"},
            {"Picture1", "Check1", "Esconder Barra"},
            {"Form3", "Frame1", "Seleccionar pasta:"},
            {"Form3", "Image1", "Ok"},
        };
        // Only the text goes through fromUtf8 explicitly, because several texts carry accented
        // letters.
        for (const auto &[window, control, text] : rows)
            QTest::addRow("%s %s", window, control) << window << control << QString::fromUtf8(text);
    }
    void controlsCarryTheirTexts()
    {
        QFETCH(QString, window);
        QFETCH(QString, control);
        QFETCH(QString, text);
        // The control is found by its object name among the window's children. Names such as
        // "imgback(0)" are used exactly as they stand.
        QWidget *found = m_services->windows->get(knownWindow(window))->findChild<QWidget *>(control);
        QVERIFY(found);
        // An image button's only label is its tool tip.
        QString shown = found->toolTip();
        // The tool tip is kept for any widget that no branch matches. A widget that is both a
        // QLabel and an ImageButton skips the label branch, so it too is read by its tool tip.
        if (auto *label = qobject_cast<QLabel *>(found); label && !qobject_cast<ImageButton *>(found))
            shown = label->text();
        else if (auto *box = qobject_cast<QAbstractButton *>(found))
            shown = box->text();
        else if (auto *group = qobject_cast<QGroupBox *>(found))
            shown = group->title();
        // The check boxes are QAbstractButtons and report their text. Frame1 is a group box and
        // reports its title.
        QCOMPARE(shown, text);
    }

    // The menu item and the browser's Image8 must reach the same player window. Hiding it first
    // shows that the image brings back the existing player rather than making a second one.
    void theMenuItemAndTheBrowserImageShowTheOnePlayerWindow()
    {
        m_frame->item("player")->trigger();
        Form2 *first = player();
        QVERIFY(first && first->isVisible());
        // hideWindow leaves the window registered. player() still finds it afterwards.
        first->hideWindow();
        click(qobject_cast<frmBrowser *>(m_services->windows->find(WindowNames::frmBrowser))->Image8);
        // The pointer comparison is what shows that the browser image reused the window instead of
        // creating another.
        QCOMPARE(player(), first);
        QVERIFY(first->isVisible());
    }

    // Opening the player lists the stored folder but plays nothing. No entry is selected and the
    // player records no call, yet the timer is already enabled.
    void openingListsTheStoredFolder()
    {
        Form2 *w = openPlayer();
        QCOMPARE(w->windowTitle(), QString("Tonalis - Sem Musica..."));
        QCOMPARE(bar()->lbltitulo->text(), QString("Tonalis - Sem Musica..."));
        QCOMPARE(w->File1->path(), m_music.path());
        QCOMPARE(entries(w), music);
        // -1 means no entry is selected.
        QCOMPARE(w->File1->listIndex(), -1);
        QVERIFY(w->Check1->isChecked());
        QVERIFY(w->timerEnabled());
        // calls is the player's record of every request as text, for example "url <path>", "play"
        // or "stop". An empty list means that opening sent nothing.
        QVERIFY(m_services->player.calls.isEmpty());
    }

    // None of these stored values names a folder that can be listed. m_music exists from the test
    // object's construction, so its paths can already be built in this data function.
    void aStoredFolderThatCannotBeListedLeavesTheCurrentFolder_data()
    {
        QTest::addColumn<QString>("stored");
        // An empty string is stored, rather than nothing at all.
        QTest::newRow("none stored") << QString("");
        // "apagada" is never created, so this path does not exist.
        QTest::newRow("gone") << m_music.filePath("apagada");
        QTest::newRow("a file") << m_music.filePath("a.mp3");
    }
    // Each row must leave the list on the process's current directory and report no error.
    void aStoredFolderThatCannotBeListedLeavesTheCurrentFolder()
    {
        QFETCH(QString, stored);
        // This overwrites the folder that init stored after start() has already run. The expected
        // result therefore shows that the player reads the setting only when it is opened.
        storeFolder(stored);
        Form2 *w = openPlayer();
        QCOMPARE(w->File1->path(), QDir::currentPath());
        QVERIFY(m_services->errors.lines.isEmpty());
    }

    // Stop is clicked first so that the timer is disabled. A click on an entry must then both play
    // the file and set the timer running again.
    void clickingAFilePlaysIt()
    {
        Form2 *w = openPlayer();
        // With nothing selected, Stop still clears timerEnabled. Its call is dropped by the
        // clearCalls below.
        click(w->Image3);
        QVERIFY(!w->timerEnabled());
        m_services->player.clearCalls();
        QListWidget *list = w->File1;
        // Item views take mouse input on their viewport, so the click goes there, at the centre of
        // entry 1 (B.WAV).
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(1)).center());
        QCOMPARE(m_services->player.calls, QStringList({"url " + m_music.filePath("B.WAV")}));
        QCOMPARE(w->windowTitle(), QString("Tonalis - B.WAV"));
        QCOMPARE(bar()->lbltitulo->text(), QString("B.WAV"));
        // Timer1 must be active again even though Stop had disabled it.
        QVERIFY(w->Timer1->isActive());
    }

    // The player is given the file's path with one "/" between folder and
    // name, also at the root, where "//x.mp3" would name a host. The root
    // holds no file of the test's own: the entry is put in the list by hand.
    void aFileIsPlayedByItsPath_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("path");
        // At the root, the folder already ends in "/". The expected path keeps a single slash:
        // "/x.mp3", not "//x.mp3".
        QTest::newRow("the root") << "/"
                                  << "/x.mp3";
        QTest::newRow("a folder") << "music"
                                  << "music/x.mp3";
    }
    // The list's folder and entry are set directly, and selecting the entry hands its path to the
    // player. x.mp3 is never created, and no error is expected, so only the path that was handed
    // over is checked.
    void aFileIsPlayedByItsPath()
    {
        QFETCH(QString, folder);
        QFETCH(QString, path);
        // The relative row is made absolute inside m_music. "music" becomes <m_music>/music and
        // "music/x.mp3" becomes <m_music>/music/x.mp3. The root row is used as written.
        if (folder != "/") {
            QVERIFY(QDir(m_music.path()).mkdir(folder));
            folder = m_music.filePath(folder);
            path = m_music.filePath(path);
        }
        Form2 *w = openPlayer();
        w->File1->setPath(folder);
        // addItem puts the entry at the end of whatever the folder listed, so count() - 1 is
        // always its index.
        w->File1->addItem("x.mp3");
        w->File1->setListIndex(w->File1->count() - 1);
        // URL() returns the last source that was given to the player.
        QCOMPARE(m_services->player.URL(), path);
        QVERIFY(m_services->errors.lines.isEmpty());
    }

    // The keys move the selection as a click does, and each move plays the
    // file it comes to, once.
    void theKeysOnTheListPlayTheFileTheyChoose_data()
    {
        // The keys are stored as int and turned back into Qt::Key at the keyClick. From index 0,
        // Down reaches 1 (B.WAV) and End reaches 2 (c.wma).
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("index");
        QTest::newRow("down") << int(Qt::Key_Down) << 1;
        QTest::newRow("end") << int(Qt::Key_End) << 2;
        // A typed letter moves to the next entry that starts with it. "c" matches only c.wma,
        // index 2.
        QTest::newRow("a typed letter") << int(Qt::Key_C) << 2;
    }
    // select(w, 0) plays a.mp3 before the calls are cleared. Each key move must then add exactly
    // one url call for the entry it reaches, and set the title and the bar caption.
    void theKeysOnTheListPlayTheFileTheyChoose()
    {
        QFETCH(int, key);
        QFETCH(int, index);
        Form2 *w = openPlayer();
        // The row's key has to move away from an existing selection, so a move to the same entry
        // would not count.
        select(w, 0);
        m_services->player.clearCalls();
        w->File1->setFocus();
        QTest::keyClick(w->File1, Qt::Key(key));
        QCOMPARE(m_services->player.calls, QStringList({"url " + m_music.filePath(music.at(index))}));
        QCOMPARE(w->windowTitle(), "Tonalis - " + music.at(index));
        QCOMPARE(bar()->lbltitulo->text(), music.at(index));
        // Home goes back to index 0. It adds one more url call, for a.mp3.
        QTest::keyClick(w->File1, Qt::Key_Home);
        QCOMPARE(m_services->player.calls.last(), "url " + m_music.filePath(music.at(0)));
        // Two calls in all, one for each key move. A move that played twice would make this three
        // or more.
        QCOMPARE(m_services->player.calls.size(), 2);
    }

    // The automatic advance moves on only from a stopped file, never from a
    // file being opened, playing, scanning or paused.
    void theTickAdvancesOnlyFromAStoppedFile_data()
    {
        // Each state is passed as int because the test sets it with setState(int). The list is
        // then compared after exactly one tick.
        QTest::addColumn<int>("state");
        QTest::addColumn<bool>("advances");
        QTest::newRow("being opened") << int(MediaPlayer::Transitioning) << false;
        QTest::newRow("playing") << int(MediaPlayer::Playing) << false;
        QTest::newRow("scanning") << int(MediaPlayer::ScanningForward) << false;
        QTest::newRow("paused") << int(MediaPlayer::Paused) << false;
        QTest::newRow("ended") << int(MediaPlayer::Stopped) << true;
    }
    // Only the Stopped row advances. From entry 0, a tick in that row moves to entry 1, plays
    // B.WAV and retitles the window. In every other row the index, calls and title stay on a.mp3.
    void theTickAdvancesOnlyFromAStoppedFile()
    {
        QFETCH(int, state);
        QFETCH(bool, advances);
        Form2 *w = openPlayer();
        select(w, 0);
        // The state is set before the calls are cleared, so only what the tick itself sends is
        // compared.
        m_services->player.setState(state);
        m_services->player.clearCalls();
        tick(w);
        // Whatever else it does, each tick writes the player's state number into Text1.
        QCOMPARE(w->Text1->text(), QString::number(state));
        QCOMPARE(w->File1->listIndex(), advances ? 1 : 0);
        QCOMPARE(m_services->player.calls,
                 advances ? QStringList({"url " + m_music.filePath("B.WAV")}) : QStringList());
        QCOMPARE(w->windowTitle(), advances ? QString("Tonalis - B.WAV") : QString("Tonalis - a.mp3"));
    }

    // The last entry ending must not wrap to the first entry. Two ticks show that a later tick
    // stays put as well, with no call, no error and the title unchanged.
    void theEndOfTheLastFileEndsPlaybackWithoutWrapping()
    {
        Form2 *w = openPlayer();
        select(w, 2);
        // start() followed by finish() leaves the file ended, which is the state that would
        // otherwise make the tick advance.
        m_services->player.start();
        m_services->player.finish();
        m_services->player.clearCalls();
        tick(w);
        tick(w);
        QCOMPARE(w->File1->listIndex(), 2);
        QVERIFY(m_services->player.calls.isEmpty());
        QCOMPARE(w->windowTitle(), QString("Tonalis - c.wma"));
        QVERIFY(m_services->errors.lines.isEmpty());
    }

    // The calls are written with bare file names, and the test adds the folder in front of them.
    // For example, "url B.WAV" becomes "url <m_music>/B.WAV". An empty name means the title is
    // "Tonalis - " and the bar caption is empty.
    void nextAndPrevious_data()
    {
        QTest::addColumn<int>("selected");
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("index");
        QTest::addColumn<QStringList>("calls");
        QTest::addColumn<QString>("name");
        // Next with nothing selected starts at entry 0. Next at the last entry sends nothing and
        // stays on c.wma.
        QTest::newRow("next with nothing selected") << -1 << "Image5" << 0 << QStringList {"url a.mp3"} << "a.mp3";
        QTest::newRow("next") << 0 << "Image5" << 1 << QStringList {"url B.WAV"} << "B.WAV";
        QTest::newRow("next at the last") << 2 << "Image5" << 2 << QStringList() << "c.wma";
        QTest::newRow("previous") << 2 << "Image2" << 1 << QStringList {"url B.WAV"} << "B.WAV";
        // Nothing is left selected, and what played stops.
        QTest::newRow("previous at the first") << 0 << "Image2" << -1 << QStringList {"stop"} << "";
        // Previous from -1 has nowhere to go, so it sends nothing and leaves the selection at -1.
        QTest::newRow("previous with nothing selected") << -1 << "Image2" << -1 << QStringList() << "";
    }
    // In every row, either button must leave Timer1 active, even when nothing moved or something
    // was stopped.
    void nextAndPrevious()
    {
        QFETCH(int, selected);
        QFETCH(QString, button);
        QFETCH(int, index);
        QFETCH(QStringList, calls);
        QFETCH(QString, name);
        Form2 *w = openPlayer();
        // With no selection, neither select nor start runs, so the player has never been given a
        // file.
        if (selected >= 0) {
            select(w, selected);
            m_services->player.start();
        }
        m_services->player.clearCalls();
        click(w->findChild<ImageButton *>(button));
        QCOMPARE(w->File1->listIndex(), index);
        // Only entries that start with "url " are changed. "stop" passes through as it is.
        for (QString &call : calls)
            call.replace("url ", "url " + m_music.path() + "/");
        QCOMPARE(m_services->player.calls, calls);
        QCOMPARE(w->windowTitle(), "Tonalis - " + name);
        QCOMPARE(bar()->lbltitulo->text(), name);
        QVERIFY(w->Timer1->isActive());
    }

    // Previous at entry 0 clears the selection and stops, as in nextAndPrevious. The next tick
    // then goes from -1 to entry 0 and plays a.mp3, so the list starts over.
    void previousAtTheFirstEntryStartsTheListAgain()
    {
        Form2 *w = openPlayer();
        select(w, 0);
        m_services->player.start();
        click(w->Image2);
        m_services->player.clearCalls();
        // tick() requires Timer1 to be active. nextAndPrevious shows that Previous leaves it
        // running.
        tick(w);
        QCOMPARE(w->File1->listIndex(), 0);
        QCOMPARE(m_services->player.calls, QStringList({"url " + m_music.filePath("a.mp3")}));
        QCOMPARE(w->windowTitle(), QString("Tonalis - a.mp3"));
    }

    // With an empty list, Next and Previous send nothing, while Play still sends "play" to the
    // player. In each case only the captions change.
    void anEmptyFolderOnlyChangesTheCaptions_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("call");
        QTest::newRow("next") << "Image5" << QString();
        QTest::newRow("previous") << "Image2" << QString();
        QTest::newRow("play") << "Image4"
                              << "play";
    }
    void anEmptyFolderOnlyChangesTheCaptions()
    {
        QFETCH(QString, button);
        QFETCH(QString, call);
        // The empty folder is local and is removed when the test returns, so it can never hold a
        // file from another test.
        QTemporaryDir empty;
        storeFolder(empty.path());
        Form2 *w = openPlayer();
        QCOMPARE(w->File1->listCount(), 0);
        click(w->findChild<ImageButton *>(button));
        const QStringList calls = call.isEmpty() ? QStringList() : QStringList {call};
        QCOMPARE(m_services->player.calls, calls);
        // The file name part is empty, which leaves only the prefix of the title.
        QCOMPARE(w->windowTitle(), QString("Tonalis - "));
        QCOMPARE(w->File1->listIndex(), -1);
        // The player was never given a file, so its state stays Undefined even after "play".
        QCOMPARE(m_services->player.playState(), int(MediaPlayer::Undefined));
        // The tick must add no call, so an empty list never advances.
        tick(w);
        QCOMPARE(m_services->player.calls, calls);
        QVERIFY(m_services->errors.lines.isEmpty());
    }

    // Stop keeps the last times shown and disables the timer. Play resumes the same file, and the
    // timer advancing the list again proves that it runs.
    void stopFreezesTheTimesAndPlayStartsAgain()
    {
        Form2 *w = openPlayer();
        select(w, 0);
        m_services->player.start();
        // position is the text that the player reports. The tick below copies it onto the bar, so
        // the bar shows 00:07 before Stop is clicked.
        m_services->player.position = "00:07";
        tick(w);
        click(w->Image3);
        QCOMPARE(w->windowTitle(), QString("Tonalis - Stop"));
        QCOMPARE(bar()->lbltitulo->text(), QString("Tonalis - Stop"));
        QCOMPARE(m_services->player.calls.last(), QString("stop"));
        // timerEnabled is false and Timer1 is not active. Stop turns both off.
        QVERIFY(!w->timerEnabled());
        QVERIFY(!w->Timer1->isActive());
        // The bar keeps the last time it showed and is not reset to 00:00.
        QCOMPARE(bar()->lbltmpactual->text(), QString("00:07"));

        click(w->Image4);
        QCOMPARE(m_services->player.calls.last(), QString("play"));
        QCOMPARE(w->windowTitle(), QString("Tonalis - a.mp3"));
        QVERIFY(w->Timer1->isActive());
        // finish() ends a.mp3. The tick can only fire because Play set Timer1 running again, and
        // it advances to B.WAV.
        m_services->player.finish();
        tick(w);
        QCOMPARE(m_services->player.calls.last(), "url " + m_music.filePath("B.WAV"));
    }

    // Pause sends "pause" and changes the title. A tick still copies position and length into
    // posi2 and posi3, yet does not move off entry 1.
    void pauseKeepsTheTimesGoingWithoutAdvancing()
    {
        Form2 *w = openPlayer();
        select(w, 1);
        m_services->player.start();
        // Image6 is the pause button.
        click(w->Image6);
        QCOMPARE(m_services->player.calls.last(), QString("pause"));
        QCOMPARE(w->windowTitle(), QString("Tonalis - Em pausa..."));
        QCOMPARE(bar()->lbltitulo->text(), QString("Tonalis - Em pausa..."));
        m_services->player.position = "00:03";
        m_services->player.duration = "04:10";
        // The player is Paused, so this tick refreshes the times and does not advance.
        tick(w);
        QCOMPARE(w->posi2->text(), QString("00:03"));
        QCOMPARE(w->posi3->text(), QString("04:10"));
        QCOMPARE(w->File1->listIndex(), 1);
    }

    // Image7 scans forward and Image1 scans backward. Each button sends its own call, and neither
    // one changes the title from the file name.
    void scanningLeavesTheCaptions_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("call");
        QTest::newRow("forward") << "Image7"
                                 << "fastForward";
        QTest::newRow("reverse") << "Image1"
                                 << "fastReverse";
    }
    void scanningLeavesTheCaptions()
    {
        QFETCH(QString, button);
        QFETCH(QString, call);
        Form2 *w = openPlayer();
        select(w, 0);
        m_services->player.start();
        click(w->findChild<ImageButton *>(button));
        QCOMPARE(m_services->player.calls.last(), call);
        QCOMPARE(w->windowTitle(), QString("Tonalis - a.mp3"));
    }

    // A two-second file that starts playing half a second after it was set,
    // its length known a little later; a tick every 60 ms. Each tick shows
    // the position's whole second as it is then, in the window and on the
    // bar, so no second is skipped or shown late.
    void theTimesShowEachSecondOnTheTickItIsReached_data()
    {
        // At speed 5 the position grows five times as fast per tick, so it reaches each second in
        // fewer ticks.
        QTest::addColumn<int>("speed");
        QTest::newRow("playing") << 1;
        QTest::newRow("scanning forward") << 5;
    }
    // Each tick must show exactly the player's current position and length, both in the window and
    // on the bar. The seconds seen along the way are collected with repeats dropped.
    void theTimesShowEachSecondOnTheTickItIsReached()
    {
        QFETCH(int, speed);
        Form2 *w = openPlayer();
        select(w, 0);
        m_services->player.start();
        QStringList seconds;
        // 60 ticks at 60 ms cover 3.6 s. That is more than the 0.5 s delay plus 2 s of play at
        // speed 1.
        for (int i = 0; i < 60; ++i) {
            // The services' clock moves 60 ms before each tick, in step with the simulated
            // position.
            m_services->clock.time = m_services->clock.time.addMSecs(60);
            // For example, at speed 1: i = 9 gives 40 ms, shown as 00:00; i = 25 gives 1000 ms,
            // shown as 00:01; i = 42 gives 2020 ms, clamped to 2000 ms, shown as 00:02. At speed
            // 5: i = 12 gives 1100 ms and i = 15 reaches 2000 ms.
            const qint64 played = qBound(0, (i * 60 - 500) * speed, 2000);
            m_services->player.position = MediaPlayer::timeText(played);
            // Before tick 12 the duration keeps whatever text the player already held. The
            // comparisons read it back, so the window must follow even that value.
            if (i == 12)
                m_services->player.duration = "00:02";
            tick(w);
            QCOMPARE(w->posi2->text(), m_services->player.position);
            QCOMPARE(bar()->lbltmpactual->text(), m_services->player.position);
            QCOMPARE(w->posi3->text(), m_services->player.duration);
            QCOMPARE(bar()->lbltmptotal->text(), m_services->player.duration);
            // Only changes are recorded. A skipped second, or one shown late, would still leave
            // this list different from the expected one.
            if (seconds.isEmpty() || seconds.last() != w->posi2->text())
                seconds << w->posi2->text();
        }
        // All three seconds appear, in order, and no other text appears.
        QCOMPARE(seconds, QStringList({"00:00", "00:01", "00:02"}));
    }

    // Before any file is set, posi2 stays empty, while the bar keeps its own initial 00:00. Text1
    // shows state 0.
    void timesStayBlankUntilAFileIsSet()
    {
        Form2 *w = openPlayer();
        // tick() is allowed because opening the player already set Timer1 running.
        tick(w);
        QCOMPARE(w->posi2->text(), QString());
        QCOMPARE(bar()->lbltmpactual->text(), QString("00:00"));
        QCOMPARE(w->Text1->text(), QString("0"));
    }

    // The timer wakes the program only while a tick can change something.
    void theTimerSleepsWhileNothingCanChange_data()
    {
        // Hidden means bar mode. There, Timer1 keeps running only while playing or while a file is
        // being opened. When the player is shown, the timer runs in every state.
        QTest::addColumn<bool>("shown");
        QTest::addColumn<int>("state");
        QTest::addColumn<bool>("runs");
        QTest::newRow("hidden, playing") << false << int(MediaPlayer::Playing) << true;
        QTest::newRow("hidden, opening a file") << false << int(MediaPlayer::Transitioning) << true;
        QTest::newRow("hidden, paused") << false << int(MediaPlayer::Paused) << false;
        QTest::newRow("hidden, past the last file") << false << int(MediaPlayer::Stopped) << false;
        QTest::newRow("shown, past the last file") << true << int(MediaPlayer::Stopped) << true;
        QTest::newRow("shown, paused") << true << int(MediaPlayer::Paused) << true;
    }
    // Entry 2 is selected, so Stopped means that the list is past its last file and a tick has
    // nothing to advance to.
    void theTimerSleepsWhileNothingCanChange()
    {
        QFETCH(bool, shown);
        QFETCH(int, state);
        QFETCH(bool, runs);
        Form2 *w = openPlayer();
        select(w, 2);
        m_services->player.start();
        // Image8 switches to bar mode and hides the player.
        if (!shown)
            click(w->Image8);
        m_services->player.setState(state);
        tick(w);
        QCOMPARE(w->Timer1->isActive(), runs);
        // Sleeping stops Timer1 only. The enabled flag stays set in every row, which lets the
        // timer wake later.
        QVERIFY(w->timerEnabled());
    }

    // A paused player in bar mode lets Timer1 sleep. Play on the bar wakes it, and pausing from
    // the bar puts it back to sleep. Showing the player through the menu wakes it again.
    void aSleepingTimerWakesWhenPlayingResumes()
    {
        Form2 *w = openPlayer();
        select(w, 0);
        // select ran without start(), so Pause here is clicked on a file that never played.
        click(w->Image6);
        click(w->Image8);
        tick(w);
        QVERIFY(!w->Timer1->isActive());
        // The bar's Play must restart Timer1 on its own, with no tick in between.
        click(bar()->imgplay);
        QVERIFY(w->Timer1->isActive());
        click(bar()->imgpause);
        // This tick is allowed only because Play woke the timer. After it, the pause lets the
        // timer sleep again.
        tick(w);
        QVERIFY(!w->Timer1->isActive());
        // The menu shows the hidden player, and a shown player keeps Timer1 running in every
        // state.
        m_frame->item("player")->trigger();
        QVERIFY(w->Timer1->isActive());
    }

    // Each bar button is clicked before any player exists. The title column is what the bar
    // caption must show afterwards. Next shows the file name, Play leaves the caption empty, and
    // Previous sends nothing at all.
    void aBarButtonBeforeThePlayerWasOpenedDrivesAHiddenPlayer_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("call");
        QTest::addColumn<QString>("title");
        QTest::newRow("next") << "imgnext"
                              << "url a.mp3"
                              << "a.mp3";
        QTest::newRow("play") << "imgplay"
                              << "play"
                              << "";
        QTest::newRow("pause") << "imgpause"
                               << "pause"
                               << "Tonalis - Em pausa...";
        QTest::newRow("stop") << "Imagestop"
                              << "stop"
                              << "Tonalis - Stop";
        QTest::newRow("previous") << "imgback(0)"
                                  << ""
                                  << "";
    }
    // The bar button makes the player, which stays hidden and lists the stored folder. The bar
    // stays visible.
    void aBarButtonBeforeThePlayerWasOpenedDrivesAHiddenPlayer()
    {
        QFETCH(QString, button);
        QFETCH(QString, call);
        QFETCH(QString, title);
        // find, unlike the windows' get, is used here to show that no player was made beforehand.
        QVERIFY(!m_services->windows->find(WindowNames::Form2));
        click(bar()->findChild<ImageButton *>(button));
        Form2 *w = player();
        QVERIFY(w);
        QVERIFY(!w->isVisible());
        QCOMPARE(entries(w), music);
        // For rows other than Next, no "url " text is present, so nothing is replaced. For
        // Previous, the empty call means that no call is expected.
        call.replace("url ", "url " + m_music.path() + "/");
        QCOMPARE(m_services->player.calls, call.isEmpty() ? QStringList() : QStringList {call});
        QCOMPARE(bar()->lbltitulo->text(), title);
        QVERIFY(bar()->isVisible());
    }

    // Using the bar's Next while the player is shown hides the player. The hidden player must
    // still advance and caption the bar when a file ends.
    void aBarButtonHidesAShownPlayerThatGoesOnAdvancing()
    {
        Form2 *w = openPlayer();
        // imgnext selects and plays a.mp3, and hides the player in the same step.
        click(bar()->imgnext);
        QVERIFY(!w->isVisible());
        m_services->player.start();
        m_services->player.finish();
        tick(w);
        QCOMPARE(m_services->player.calls.last(), "url " + m_music.filePath("B.WAV"));
        QCOMPARE(bar()->lbltitulo->text(), QString("B.WAV"));
    }

    // Both rows must end the same way, whether the bar was hidden first or already shown.
    void barModeAndBackSwapThePlayerAndTheBar_data()
    {
        QTest::addColumn<bool>("barHidden");
        QTest::newRow("bar hidden") << true;
        QTest::newRow("bar already shown") << false;
    }
    void barModeAndBackSwapThePlayerAndTheBar()
    {
        QFETCH(bool, barHidden);
        Form2 *w = openPlayer();
        // The bar's Check1 hides the bar, so the bar-mode click below has to show it again.
        if (barHidden)
            click(bar()->Check1);
        QCOMPARE(bar()->isVisible(), !barHidden);
        // A value that no code writes is stored first. Reading "0" later then proves that Image8
        // wrote it.
        m_services->settings->write("Ombrano", "Options", "MusicBar", "<none>");
        click(w->Image8);
        QVERIFY(!w->isVisible());
        QVERIFY(bar()->isVisible());
        QVERIFY(!bar()->Check1->isChecked());
        // A stored "0" marks the bar as shown and "1" as hidden, as theBarStartsAsItWasStored also
        // expects.
        QCOMPARE(storedBar(), QString("0"));

        click(bar()->Image1);
        QCOMPARE(player(), w);
        QVERIFY(w->isVisible());
        QVERIFY(!bar()->isVisible());
        QCOMPARE(storedBar(), QString("1"));
    }

    // The frame's chk brings back a bar that was hidden by its box, and stores "0".
    void theFramesChkShowsTheBar()
    {
        click(bar()->Check1);
        QVERIFY(!bar()->isVisible());
        m_frame->chk();
        QVERIFY(bar()->isVisible());
        QCOMPARE(storedBar(), QString("0"));
    }

    // Only "1" starts the bar hidden. A missing value, "0", a value that is not a number and any
    // other number all start it shown.
    void theBarStartsAsItWasStored_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<bool>("shown");
        QTest::newRow("nothing stored") << QString() << true;
        QTest::newRow("shown") << "0" << true;
        QTest::newRow("hidden") << "1" << false;
        // "sim" is not a number, and the bar still starts shown.
        QTest::newRow("not a number") << "sim" << true;
        QTest::newRow("another number") << "7" << true;
    }
    void theBarStartsAsItWasStored()
    {
        QFETCH(QString, stored);
        QFETCH(bool, shown);
        // The null QString() row writes nothing at all. An empty string would still be written.
        if (!stored.isNull())
            m_services->settings->write("Ombrano", "Options", "MusicBar", stored);
        // The stored value is read only by the new windows, so restart() is needed for it to take
        // effect.
        restart();
        QCOMPARE(bar()->isVisible(), shown);
        QCOMPARE(bar()->Check1->isChecked(), !shown);
        // In every row the bar sits inside the frame's bottomBars, whether it is shown or hidden.
        QCOMPARE(bar()->parentWidget(), m_frame->bottomBars());
    }

    // A bar hidden by its box stays hidden after a restart. Each trigger of "seetonalisbar" then
    // flips the bar and stores its new state: first shown with "0", then hidden with "1".
    void theBarHiddenByItsBoxStaysHiddenUntilTheMenuBringsItBack()
    {
        click(bar()->Check1);
        QCOMPARE(storedBar(), QString("1"));
        restart();
        QVERIFY(!bar()->isVisible());
        m_frame->item("seetonalisbar")->trigger();
        QVERIFY(bar()->isVisible());
        QCOMPARE(storedBar(), QString("0"));
        m_frame->item("seetonalisbar")->trigger();
        QVERIFY(!bar()->isVisible());
        QCOMPARE(storedBar(), QString("1"));
    }

    void closingStoresTheFolderOnlyWhenAsked_data()
    {
        QTest::addColumn<bool>("keep");
        QTest::newRow("kept") << true;
        QTest::newRow("cleared") << false;
    }
    // Closing stores SaveMusicPath as "1" or "0". It stores the shown folder only while Check1 is
    // checked; otherwise the folder from init stays stored. After a restart the player lists the
    // stored folder, and Check1 is checked again in both rows.
    void closingStoresTheFolderOnlyWhenAsked()
    {
        QFETCH(bool, keep);
        // other must outlive the restart below. The reopened player lists it, so the folder has to
        // still exist.
        QTemporaryDir other;
        Form2 *w = openPlayer();
        w->File1->setPath(other.path());
        // Check1 starts checked, as openingListsTheStoredFolder expects, so one click clears it.
        if (!keep)
            click(w->Check1);
        click(w->label2);
        // label2 closes the player, and the window goes away a moment later. QTRY_VERIFY keeps
        // checking until player() returns null.
        QTRY_VERIFY(!player());
        QCOMPARE(m_services->settings->read("Ombrano", "Options", "SaveMusicPath"), keep ? "1" : "0");
        const QString expected = keep ? other.path() : m_music.path();
        QCOMPARE(m_services->settings->read("Tonalis", "MusicPath", "MusicPathIs"), expected);

        restart();
        w = openPlayer();
        // In the "kept" row, expected is the other folder, which was saved when the player closed.
        QCOMPARE(w->File1->path(), expected);
        // Check1 is checked again even in the row that stored "0".
        QVERIFY(w->Check1->isChecked());
    }

    // A player that is hidden in bar mode still stores its folder when the whole frame closes.
    void closingTheFrameStoresTheFolderOfAPlayerInBarMode()
    {
        QTemporaryDir other;
        Form2 *w = openPlayer();
        w->File1->setPath(other.path());
        // Bar mode hides the player before the frame closes.
        click(w->Image8);
        m_frame->close();
        QTRY_VERIFY(!player());
        QCOMPARE(m_services->settings->read("Tonalis", "MusicPath", "MusicPathIs"), other.path());
    }

    // The player goes with the window: a new window's player has no file,
    // so its timer does not start the list by itself.
    void aClosedPlayerStopsAndANewOneWaits()
    {
        // The ended last file would make a tick advance if the old player were still in use.
        Form2 *w = openPlayer();
        select(w, 2);
        m_services->player.start();
        m_services->player.finish();
        // Closing the window sends "close" and leaves the player Undefined. The bar keeps the last
        // file's caption.
        WindowRegistry::closeWindow(w);
        QTRY_VERIFY(!player());
        QCOMPARE(m_services->player.calls.last(), QString("close"));
        QCOMPARE(m_services->player.playState(), int(MediaPlayer::Undefined));
        QCOMPARE(bar()->lbltitulo->text(), QString("c.wma"));

        m_services->player.clearCalls();
        // This is a new window on the same services. It has no file, so two ticks send nothing and
        // leave nothing selected.
        w = openPlayer();
        tick(w);
        tick(w);
        QCOMPARE(w->File1->listIndex(), -1);
        QVERIFY(m_services->player.calls.isEmpty());
    }

    // A failed file is reported with an "Erro: " prefix, and the next tick moves on. A failure on
    // the last entry leaves nothing to move to, so the tick sends nothing and the hidden player's
    // timer sleeps.
    void aFileThatCannotPlayIsReportedAndTheListMovesOn()
    {
        Form2 *w = openPlayer();
        // Bar mode hides the player, which lets Timer1 sleep at the end of the test.
        click(w->Image8);
        select(w, 1);
        // The error line is expected as soon as fail() returns, before any tick.
        m_services->player.fail("sem descodificador");
        QCOMPARE(m_services->errors.lines, QStringList({"Erro: sem descodificador"}));
        tick(w);
        QCOMPARE(m_services->player.calls.last(), "url " + m_music.filePath("c.wma"));
        m_services->player.fail("ficheiro estragado");
        m_services->player.clearCalls();
        // The tick passes tick()'s check because Timer1 was still active. It is this tick that
        // lets it sleep.
        tick(w);
        QVERIFY(m_services->player.calls.isEmpty());
        // The second failure adds the second line, for 2 in all.
        QCOMPARE(m_services->errors.lines.size(), 2);
        QVERIFY(!w->Timer1->isActive());
    }

    // The folder chosen in the chooser reaches the player whether or not one was open. When a
    // player was open and playing, the choice must send it no call.
    void theChooserListsTheChosenFolder_data()
    {
        QTest::addColumn<bool>("playerOpen");
        QTest::newRow("player open and playing") << true;
        QTest::newRow("player not open") << false;
    }
    // After Ok, the chooser is gone and the player is shown. It lists only outra.mp3 from the
    // chosen folder, selects nothing, sends no call and reports no error.
    void theChooserListsTheChosenFolder()
    {
        QFETCH(bool, playerOpen);
        QTemporaryDir other;
        // The song is written and closed before the folder is listed, so it exists when Ok is
        // clicked.
        QFile song(other.filePath("outra.mp3"));
        QVERIFY(song.open(QIODevice::WriteOnly));
        song.close();
        // Clicking label1 on an open player opens the chooser. Without a player, the chooser is
        // shown straight from the windows.
        if (playerOpen) {
            Form2 *w = openPlayer();
            select(w, 0);
            m_services->player.start();
            click(w->label1);
        } else {
            m_services->windows->show(WindowNames::Form3);
        }
        // QPointer turns null once the chooser is deleted, which the QTRY_VERIFY below waits for.
        QPointer<Form3> chooser = m_services->windows->get<Form3>(WindowNames::Form3);
        QVERIFY(chooser && chooser->isVisible());
        QCOMPARE(chooser->Text1->text(), QString());
        chooser->Dir1->setPath(other.path());
        QCOMPARE(chooser->Text1->text(), other.path());
        m_services->player.clearCalls();
        click(chooser->Image1);
        // The chooser closes a moment after Ok, so the check is retried until it is gone.
        QTRY_VERIFY(!chooser);
        Form2 *w = player();
        QVERIFY(w && w->isVisible());
        QCOMPARE(w->File1->path(), other.path());
        QCOMPARE(entries(w), QStringList({"outra.mp3"}));
        QCOMPARE(w->File1->listIndex(), -1);
        // The calls were cleared just before Ok, so this list holds only what choosing the folder
        // sent.
        QVERIFY(m_services->player.calls.isEmpty());
        QVERIFY(m_services->errors.lines.isEmpty());
    }

    // One row chooses an empty path and the other a path that does not exist.
    void okWithoutAnExistingFolderIsReportedAndKeepsTheChooser_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::newRow("nothing chosen") << QString();
        QTest::newRow("gone") << "/nao/existe/aqui";
    }
    // Ok without an existing folder adds exactly one "Erro: " line. The same chooser stays
    // registered and visible, and the player keeps the folder from init.
    void okWithoutAnExistingFolderIsReportedAndKeepsTheChooser()
    {
        QFETCH(QString, folder);
        Form2 *w = openPlayer();
        // show returns the window without its type, so it is cast to Form3 here.
        auto *chooser = qobject_cast<Form3 *>(m_services->windows->show(WindowNames::Form3));
        chooser->Text1->setText(folder);
        click(chooser->Image1);
        // Exactly one line is expected, whichever of the two cases fails.
        QCOMPARE(m_services->errors.lines.size(), 1);
        QVERIFY(m_services->errors.lines.first().startsWith("Erro: "));
        QCOMPARE(m_services->windows->find(WindowNames::Form3), chooser);
        QVERIFY(chooser->isVisible());
        QCOMPARE(w->File1->path(), m_music.path());
    }

    // A drive change that fails shows one critical message with the title "Erro". The chooser then
    // goes back to C:, with its folder and text set to "/".
    void aDriveThatFailsIsReportedAndTheChooserGoesBackToC()
    {
        auto *chooser = qobject_cast<Form3 *>(m_services->windows->show(WindowNames::Form3));
        // The signal is emitted directly, so no real drive is needed.
        emit chooser->Drive1->driveChanged("Z:\\");
        QCOMPARE(m_services->messages.shown.size(), 1);
        QCOMPARE(m_services->messages.shown.first().title, QString("Erro"));
        QCOMPARE(m_services->messages.shown.first().text, QString("Drive não encontrada ou com problemas!"));
        QCOMPARE(m_services->messages.shown.first().icon, QMessageBox::Critical);
        // Drive, folder and text are all reset together.
        QCOMPARE(chooser->Drive1->drive(), QString("C:\\"));
        QCOMPARE(chooser->Dir1->path(), QString("/"));
        QCOMPARE(chooser->Text1->text(), QString("/"));
    }

    // The message returns at once and the chooser goes back to C: once it
    // is read; a chooser closed meanwhile (its own close, or the frame) is
    // not made again by the answer.
    void aDriveMessageReadAfterTheChooserClosedDoesNothing_data()
    {
        QTest::addColumn<bool>("frameCloses");
        QTest::newRow("the chooser closes") << false;
        QTest::newRow("the frame closes") << true;
    }
    // With answers held, the message stays open while the chooser closes, either by itself or with
    // the frame. Answering it afterwards must not bring the chooser back, show another message or
    // report an error.
    void aDriveMessageReadAfterTheChooserClosedDoesNothing()
    {
        QFETCH(bool, frameCloses);
        // Once holdAnswers is set, each message waits until answerHeld is called. held() counts
        // the waiting ones.
        m_services->messages.holdAnswers = true;
        QPointer<Form3> chooser = qobject_cast<Form3 *>(m_services->windows->show(WindowNames::Form3));
        emit chooser->Drive1->driveChanged("Z:\\");
        // The message is counted as held right after the signal, so the answer really does come
        // later.
        QCOMPARE(m_services->messages.held(), 1);
        if (frameCloses)
            m_frame->close();
        else
            WindowRegistry::closeWindow(chooser);
        // A frame asks its pages before it closes: the close comes a moment later.
        QTRY_VERIFY(chooser.isNull());
        // The answer now arrives for a chooser that no longer exists.
        m_services->messages.answerHeld(QMessageBox::Ok);
        QVERIFY(!m_services->windows->find(WindowNames::Form3));
        QCOMPARE(m_services->messages.shown.size(), 1);
        QVERIFY(m_services->errors.lines.isEmpty());
    }

private:
    // This is the same start that init uses, kept here so that restart() can repeat it.
    void start() { startFrame(); }
    // As the program's next run: new windows on a new store object.
    void restart()
    {
        // The old registry is destroyed explicitly, before a new one exists.
        m_services->windows.reset();
        m_services->windows = std::make_unique<WindowRegistry>();
        m_services->reopenSettings();
        start();
    }
    // This is the key that closing writes back, as closingStoresTheFolderOnlyWhenAsked reads it.
    void storeFolder(const QString &folder)
    {
        m_services->settings->write("Tonalis", "MusicPath", "MusicPathIs", folder);
    }
    // Returns "0" for a shown bar and "1" for a hidden one, as these tests expect.
    QString storedBar() const { return m_services->settings->read("Ombrano", "Options", "MusicBar"); }
    // find does not create a player, so checking never opens one. The result is null when no
    // player is registered.
    Form2 *player() const { return qobject_cast<Form2 *>(m_services->windows->find(WindowNames::Form2)); }
    // Opens the player through the frame's menu item, as a user would. If one is already
    // registered, the same one is returned.
    Form2 *openPlayer()
    {
        m_frame->item("player")->trigger();
        return player();
    }
    // The bar is looked up the same way as the player, and is null if none is registered.
    Picture1 *bar() const { return qobject_cast<Picture1 *>(m_services->windows->find(WindowNames::Picture1)); }
    // Returns the entry texts in list order, which is the order of music when the folder is listed
    // as expected.
    static QStringList entries(Form2 *w)
    {
        QStringList names;
        for (int i = 0; i < w->File1->count(); ++i)
            names << w->File1->item(i)->text();
        return names;
    }
    // Setting the index alone must hand the file's full path to the player. index must lie within
    // music, so -1 cannot be passed here.
    void select(Form2 *w, int index)
    {
        w->File1->setListIndex(index);
        // m_music.filePath joins folder and name with one "/", which is the form the player must
        // be given.
        QCOMPARE(m_services->player.URL(), m_music.filePath(music.at(index)));
    }
    // A tick of a timer that runs; one that sleeps fails the test.
    static void tick(Form2 *w)
    {
        // A failed QVERIFY2 returns before fireTimer, so a sleeping timer is never fired.
        QVERIFY2(w->Timer1->isActive(), "Timer1 sleeps");
        fireTimer(w->Timer1);
    }

    // Made with the test object, this folder is shared by every test. init rewrites its five files
    // each time.
    QTemporaryDir m_music;
};

// Creates the application object and runs the private slots in turn. Because the class is declared
// in this .cpp file, the moc output is included here.
QTEST_MAIN(TestPlayer)
#include "tst_player.moc"
