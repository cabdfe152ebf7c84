// SPDX-FileCopyrightText: 2026 Ombrano developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "beat.h"
#include "e2esupport.h"
#include "failure.h"
#include "lazybeep.h"
#include "lazymediaplayer.h"
#include "mediamodule.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

namespace {

constexpr int patience = 20000;

bool multimediaLoaded()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("libQt6Multimedia.so");
}

} // namespace

// The player and the beep as the program has them: the stand-ins, linked
// here, load the media module built beside this test as the program loads
// the one beside it.
class TestE2EMediaModule : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        writeTone(m_files.filePath("long.wav"), 30000);
        QFile text(m_files.filePath("texto.mp3"));
        QVERIFY(text.open(QIODevice::WriteOnly));
        text.write(QByteArray("isto nao e musica\r\n").repeated(40));
    }

    // A module that cannot be loaded is logged; here every test loads it.
    void init() { QTest::failOnWarning(QRegularExpression("media module")); }

    // First, while nothing has loaded the module in this process.
    void aFilePlaysAfterTheModuleLoadsForIt()
    {
        MediaModule module(QCoreApplication::applicationDirPath());
        Beat beat;
        LazyMediaPlayer player(module, beat);
        QList<int> states;
        connect(&player, &MediaPlayer::playStateChanged, this, [&states](int state) { states << state; });
        player.stop();
        player.close();
        QCOMPARE(player.playState(), int(MediaPlayer::Undefined));
        QVERIFY(!multimediaLoaded());

        player.setURL(m_files.filePath("long.wav"));
        QVERIFY(multimediaLoaded());
        QTRY_VERIFY_WITH_TIMEOUT(states.contains(MediaPlayer::Playing), patience);
        QCOMPARE(player.URL(), m_files.filePath("long.wav"));
        QTRY_VERIFY_WITH_TIMEOUT(player.currentPositionString() >= QString("00:01"), patience);
        QCOMPARE(player.durationString(), QString("00:30"));
        player.pause();
        QCOMPARE(player.playState(), int(MediaPlayer::Paused));
        QCOMPARE(states.last(), int(MediaPlayer::Paused));
        player.play();
        QTRY_COMPARE_WITH_TIMEOUT(player.playState(), int(MediaPlayer::Playing), patience);

        player.close();
        QCOMPARE(player.playState(), int(MediaPlayer::Undefined));
        QCOMPARE(states.last(), int(MediaPlayer::Undefined));
        // Thrown by the module's player, caught here as the program's type.
        QVERIFY_THROWS_EXCEPTION(Failure, player.currentPositionString());
    }

    void aFileThatCannotPlayIsReported()
    {
        MediaModule module(QCoreApplication::applicationDirPath());
        Beat beat;
        LazyMediaPlayer player(module, beat);
        QSignalSpy failed(&player, &MediaPlayer::failed);
        player.setURL(m_files.filePath("texto.mp3"));
        QTRY_COMPARE_WITH_TIMEOUT(failed.size(), 1, patience);
        QVERIFY(failed.first().first().toString().contains("texto.mp3"));
        QCOMPARE(player.playState(), int(MediaPlayer::Stopped));
        QCOMPARE(player.currentPositionString(), QString("00:00"));
    }

    // The module takes the player's interface from this program: a cast
    // compares meta-objects, and a copy of the interface in the module would
    // have its own.
    void theModulesPlayerIsOfTheProgramsType()
    {
        MediaModule module(QCoreApplication::applicationDirPath());
        Beat beat;
        const std::unique_ptr<MediaPlayer> real = module.makePlayer(beat);
        QVERIFY(real);
        QObject *object = real.get();
        QCOMPARE(qobject_cast<MediaPlayer *>(object), real.get());
        QCOMPARE(object->metaObject()->superClass(), &MediaPlayer::staticMetaObject);
    }

    void theBeepSoundsThroughTheModule()
    {
        MediaModule module(QCoreApplication::applicationDirPath());
        LazyBeep beep(module);
        beep.beep(800, 50);
        beep.beep(400, 50);
    }

private:
    QTemporaryDir m_files;
};

QTEST_MAIN(TestE2EMediaModule)
#include "tst_e2e_mediamodule.moc"
