// SPDX-FileCopyrightText: 2026 Ombrano developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "e2esupport.h"
#include "failure.h"
#include "fakeservices.h"
#include "filelists.h"
#include "form2.h"
#include "imagebutton.h"
#include "mdiform1.h"
#include "ombrano.h"
#include "picture1.h"
#include "qtmediaplayer.h"

#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QtTest>

#include <algorithm>

namespace {

constexpr int patience = 20000;

} // namespace

// The real media player: the adapter on its own, then the player window and
// the play bar on top of it.
class TestE2EPlayer : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        writeTone(m_music.filePath("a.wav"), 3200);
        writeTone(m_music.filePath("b.wav"), 4400);
        writeTone(m_files.filePath("long.wav"), 30000);
        writeTone(m_files.filePath("short.wav"), 1500);
        QFile text(m_files.filePath("texto.mp3"));
        QVERIFY(text.open(QIODevice::WriteOnly));
        text.write(QByteArray("isto nao e musica\r\n").repeated(40));
    }

    void cleanup()
    {
        m_services.reset();
        m_player.reset();
    }

    // The states are recorded as they are told, so that none is missed
    // however busy the machine is.
    void aNewFileIsNeverStoppedUntilItPlays()
    {
        Beat beat;
        QtMediaPlayer player(beat);
        QList<int> states;
        connect(&player, &MediaPlayer::playStateChanged, this, [&states](int state) { states << state; });
        QCOMPARE(player.playState(), int(MediaPlayer::Undefined));
        for (const char *name : {"long.wav", "short.wav"}) {
            states.clear();
            player.setURL(m_files.filePath(name));
            QVERIFY(player.playState() != MediaPlayer::Stopped);
            QTRY_VERIFY_WITH_TIMEOUT(states.contains(MediaPlayer::Playing), patience);
            QVERIFY(!states.mid(0, states.indexOf(MediaPlayer::Playing)).contains(MediaPlayer::Stopped));
            QCOMPARE(player.URL(), m_files.filePath(name));
        }
        // A file played to its end is stopped.
        QTRY_COMPARE_WITH_TIMEOUT(player.playState(), int(MediaPlayer::Stopped), patience);
    }

    void aFileThatCannotPlayFailsOnceAndStops_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("not music") << "texto.mp3";
        QTest::newRow("missing") << "nenhum.wav";
    }
    void aFileThatCannotPlayFailsOnceAndStops()
    {
        QFETCH(QString, name);
        Beat beat;
        QtMediaPlayer player(beat);
        QSignalSpy failed(&player, &MediaPlayer::failed);
        player.setURL(m_files.filePath(name));
        QTRY_COMPARE_WITH_TIMEOUT(failed.size(), 1, patience);
        QVERIFY(failed.first().first().toString().contains(name));
        QCOMPARE(player.playState(), int(MediaPlayer::Stopped));
        QCOMPARE(player.currentPositionString(), QString("00:00"));
        player.play();
        QCOMPARE(player.playState(), int(MediaPlayer::Stopped));
        // A good file afterwards plays.
        player.setURL(m_files.filePath("long.wav"));
        QTRY_COMPARE_WITH_TIMEOUT(player.playState(), int(MediaPlayer::Playing), patience);
        QCOMPARE(failed.size(), 1);
    }

    void stopPauseAndPlay()
    {
        Beat beat;
        QtMediaPlayer player(beat);
        player.setURL(m_files.filePath("long.wav"));
        QTRY_VERIFY_WITH_TIMEOUT(player.currentPositionString() >= QString("00:02"), patience);
        QCOMPARE(player.durationString(), QString("00:30"));
        player.pause();
        QCOMPARE(player.playState(), int(MediaPlayer::Paused));
        player.stop();
        QCOMPARE(player.playState(), int(MediaPlayer::Stopped));
        player.play();
        QVERIFY(player.playState() != MediaPlayer::Stopped);
        QTRY_COMPARE_WITH_TIMEOUT(player.playState(), int(MediaPlayer::Playing), patience);
        // From the beginning again.
        QVERIFY(player.currentPositionString() < QString("00:02"));
    }

    void scansForwardAndBackToTheStart()
    {
        Beat beat;
        QtMediaPlayer player(beat);
        player.setURL(m_files.filePath("long.wav"));
        QTRY_COMPARE_WITH_TIMEOUT(player.playState(), int(MediaPlayer::Playing), patience);
        player.fastForward();
        QCOMPARE(player.playState(), int(MediaPlayer::ScanningForward));
        QTRY_VERIFY_WITH_TIMEOUT(player.currentPositionString() >= QString("00:04"), patience);
        player.fastReverse();
        QCOMPARE(player.playState(), int(MediaPlayer::ScanningReverse));
        // At the start the scan ends and the file plays on from there.
        QTRY_COMPARE_WITH_TIMEOUT(player.playState(), int(MediaPlayer::Playing), patience);
        QVERIFY(player.currentPositionString() < QString("00:03"));
    }

    void closeForgetsTheFile()
    {
        Beat beat;
        QtMediaPlayer player(beat);
        player.setURL(m_files.filePath("long.wav"));
        QTRY_COMPARE_WITH_TIMEOUT(player.playState(), int(MediaPlayer::Playing), patience);
        player.close();
        QCOMPARE(player.playState(), int(MediaPlayer::Undefined));
        QVERIFY_THROWS_EXCEPTION(Failure, player.currentPositionString());
        player.play();
        QCOMPARE(player.playState(), int(MediaPlayer::Undefined));
    }

    // A person presses next on the bar with the player never opened: the
    // folder plays file after file behind the bar, and then all rests.
    void theFolderPlaysFileAfterFileBehindTheBar()
    {
        startProgram();
        auto *bar = m_services->windows->get<Picture1>(WindowNames::Picture1);
        QTest::mouseClick(bar->imgnext, Qt::LeftButton);
        auto *player = m_services->windows->get<Form2>(WindowNames::Form2);
        QVERIFY(!player->isVisible());
        QCOMPARE(bar->lbltitulo->text(), QString("a.wav"));
        // What the bar shows after each tick: title, position, length.
        QList<QStringList> shown;
        connect(player->Timer1, &BeatTimer::timeout, this, [&shown, bar] {
            const QStringList now {bar->lbltitulo->text(), bar->lbltmpactual->text(), bar->lbltmptotal->text()};
            if (shown.isEmpty() || shown.last() != now)
                shown << now;
        });
        // Past the last file nothing can change: the timer stops waking the
        // program.
        QTRY_VERIFY_WITH_TIMEOUT(!player->Timer1->isActive(), 3 * patience);
        QCOMPARE(player->Text1->text(), QString("1"));
        QCOMPARE(player->File1->listIndex(), 1);
        QCOMPARE(player->windowTitle(), QString("Tonalis - b.wav"));
        QVERIFY(m_services->errors.lines.isEmpty());
        // Both files' times moved, each with its own length.
        const auto sawMoving = [&shown](const QString &title, const QString &length) {
            return std::any_of(shown.cbegin(), shown.cend(), [&](const QStringList &row) {
                return row[0] == title && row[1] > QString("00:00") && row[2] == length;
            });
        };
        QVERIFY2(sawMoving("a.wav", "00:03"), qPrintable(QDebug::toString(shown)));
        QVERIFY2(sawMoving("b.wav", "00:04"), qPrintable(QDebug::toString(shown)));
        QCOMPARE(shown.last()[0], QString("b.wav"));
    }

private:
    void startProgram()
    {
        m_services = std::make_unique<TestServices>();
        // The window timers ride the beat, which here keeps real time.
        m_services->clock.time = QDateTime::currentDateTime();
        connect(m_services->beat.timer(), &QTimer::timeout, this,
                [this] { m_services->clock.time = QDateTime::currentDateTime(); });
        m_player = std::make_unique<QtMediaPlayer>(m_services->beat);
        m_services->mediaPlayer = m_player.get();
        m_services->reopenSettings();
        m_services->settings->write("Tonalis", "MusicPath", "MusicPathIs", m_music.path());
        startOmbrano(*m_services->services);
    }

    QTemporaryDir m_music;
    QTemporaryDir m_files;
    // The player outlives the windows that use it.
    std::unique_ptr<QtMediaPlayer> m_player;
    std::unique_ptr<TestServices> m_services;
};

QTEST_MAIN(TestE2EPlayer)
#include "tst_e2e_player.moc"
