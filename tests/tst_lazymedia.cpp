// SPDX-FileCopyrightText: 2026 Ombrano developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "beat.h"
#include "failure.h"
#include "lazybeep.h"
#include "lazymediaplayer.h"
#include "mediamodule.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>

Q_DECLARE_METATYPE(std::function<void(MediaPlayer &)>)

namespace {

using Call = std::function<void(MediaPlayer &)>;

const QRegularExpression loadWarning(QStringLiteral("media module"));

} // namespace

// The player and the beep that load the media module, given a program
// folder without a usable one: the player answers as a player with no file
// without trying it, and fails each file once it has; the beep rings the
// bell. The module itself is tried once, for both.
class TestLazyMedia : public QObject
{
    Q_OBJECT
private slots:
    void init() { m_folder = std::make_unique<QTemporaryDir>(); }

    void callsThatNeedNoFileAnswerWithoutTheModule_data()
    {
        QTest::addColumn<Call>("call");
        QTest::newRow("play") << Call([](MediaPlayer &player) { player.play(); });
        QTest::newRow("pause") << Call([](MediaPlayer &player) { player.pause(); });
        QTest::newRow("stop") << Call([](MediaPlayer &player) { player.stop(); });
        QTest::newRow("fastForward") << Call([](MediaPlayer &player) { player.fastForward(); });
        QTest::newRow("fastReverse") << Call([](MediaPlayer &player) { player.fastReverse(); });
        QTest::newRow("close") << Call([](MediaPlayer &player) { player.close(); });
    }
    void callsThatNeedNoFileAnswerWithoutTheModule()
    {
        QFETCH(Call, call);
        // Trying the module would log that it is missing.
        QTest::failOnWarning(loadWarning);
        MediaModule module(m_folder->path());
        Beat beat;
        LazyMediaPlayer player(module, beat);
        QSignalSpy states(&player, &MediaPlayer::playStateChanged);
        QSignalSpy failed(&player, &MediaPlayer::failed);
        call(player);
        QCOMPARE(player.playState(), int(MediaPlayer::Undefined));
        QCOMPARE(player.URL(), QString());
        QVERIFY_THROWS_EXCEPTION(Failure, player.currentPositionString());
        QVERIFY_THROWS_EXCEPTION(Failure, player.durationString());
        QCOMPARE(states.size(), 0);
        QCOMPARE(failed.size(), 0);
    }

    void everyFileFailsWithoutTheModule_data()
    {
        QTest::addColumn<QByteArray>("moduleFile");
        QTest::newRow("no module") << QByteArray();
        QTest::newRow("not a library") << QByteArray("isto nao e uma biblioteca\n");
    }
    void everyFileFailsWithoutTheModule()
    {
        QFETCH(QByteArray, moduleFile);
        if (!moduleFile.isEmpty()) {
            QFile file(m_folder->filePath(MediaModule::fileName()));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(moduleFile);
        }
        MediaModule module(m_folder->path());
        Beat beat;
        LazyMediaPlayer player(module, beat);
        QSignalSpy states(&player, &MediaPlayer::playStateChanged);
        QSignalSpy failed(&player, &MediaPlayer::failed);
        // Once: the second file does not try the module again.
        QTest::ignoreMessage(QtWarningMsg, loadWarning);
        QTest::failOnWarning(loadWarning);

        const QString path = m_folder->filePath("musica.mp3");
        player.setURL(path);
        QCOMPARE(failed.size(), 1);
        QCOMPARE(failed.first().first().toString(),
                 QString("Não é possível tocar \"musica.mp3\": o módulo de multimédia %1 não pôde ser carregado")
                     .arg(MediaModule::fileName()));
        QCOMPARE(player.playState(), int(MediaPlayer::Stopped));
        QCOMPARE(states.size(), 1);
        QCOMPARE(states.first().first().toInt(), int(MediaPlayer::Stopped));
        QCOMPARE(player.URL(), path);
        QCOMPARE(player.currentPositionString(), QString("00:00"));
        QCOMPARE(player.durationString(), QString("00:00"));
        player.play();
        player.stop();
        QCOMPARE(player.playState(), int(MediaPlayer::Stopped));

        player.setURL(m_folder->filePath("outra.wav"));
        QCOMPARE(failed.size(), 2);
        QVERIFY(failed.last().first().toString().contains("\"outra.wav\""));
        QCOMPARE(states.size(), 1);

        player.close();
        QCOMPARE(player.playState(), int(MediaPlayer::Undefined));
        QCOMPARE(states.size(), 2);
        QCOMPARE(states.last().first().toInt(), int(MediaPlayer::Undefined));
        QCOMPARE(player.URL(), QString());
        QVERIFY_THROWS_EXCEPTION(Failure, player.currentPositionString());
    }

    // The beep finds the module missing and rings the bell; the player,
    // sharing the module, does not try it again.
    void theBeepAndThePlayerTryTheModuleOnce()
    {
        MediaModule module(m_folder->path());
        LazyBeep beep(module);
        Beat beat;
        LazyMediaPlayer player(module, beat);
        QSignalSpy failed(&player, &MediaPlayer::failed);
        QTest::ignoreMessage(QtWarningMsg, loadWarning);
        QTest::failOnWarning(loadWarning);
        beep.beep(800, 200);
        beep.beep(800, 200);
        player.setURL(m_folder->filePath("musica.mp3"));
        QCOMPARE(failed.size(), 1);
    }

private:
    std::unique_ptr<QTemporaryDir> m_folder;
};

QTEST_MAIN(TestLazyMedia)
#include "tst_lazymedia.moc"
