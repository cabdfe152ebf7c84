// SPDX-FileCopyrightText: 2026 Ombrano developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "beat.h"
#include "fakeservices.h"

#include <QtTest>

// The shared beat on a clock the test moves by hand.
class TestBeat : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        m_now = 0;
        m_beat = std::make_unique<Beat>([this] { return m_now; });
    }
    void cleanup() { m_beat.reset(); }

    void timersFireOnTheBeatNearestTheirTime()
    {
        BeatTimer poll(*m_beat, 60);
        BeatTimer second(*m_beat, 1000);
        QList<qint64> polls, seconds;
        connect(&poll, &BeatTimer::timeout, this, [&] { polls << m_now; });
        connect(&second, &BeatTimer::timeout, this, [&] { seconds << m_now; });
        m_now = 7; // the beat runs with a phase of its own
        poll.start();
        second.start();
        for (int i = 1; i <= 60; ++i)
            beatAt(60 * i);
        // The 60 ms timer fires on every beat, the first one nearest to 67.
        QCOMPARE(polls.size(), 60);
        QCOMPARE(polls.first(), qint64(60));
        QCOMPARE(polls.last(), qint64(3600));
        // The one-second timer stays within half a beat of each second.
        QCOMPARE(seconds.size(), 3);
        for (int i = 0; i < seconds.size(); ++i)
            QVERIFY2(qAbs(seconds[i] - (7 + 1000 * (i + 1))) <= Beat::period / 2,
                     qPrintable(QString::number(seconds[i])));
    }

    // The system timer is set for the next due timer, and is off while none
    // is active.
    void theBeatIsSetForTheNextDueTimer()
    {
        QVERIFY(!m_beat->timer()->isActive());
        auto first = std::make_unique<BeatTimer>(*m_beat, 60);
        BeatTimer second(*m_beat, 1000);
        QVERIFY(!m_beat->timer()->isActive());
        first->start();
        second.start();
        QVERIFY(m_beat->timer()->isActive());
        QCOMPARE(m_beat->timer()->interval(), 60);
        first.reset(); // destroyed while active
        QCOMPARE(m_beat->timer()->interval(), 1000);
        beatAt(1000);
        QVERIFY(m_beat->timer()->isActive());
        QCOMPARE(m_beat->timer()->interval(), 1000);
        second.stop();
        QVERIFY(!m_beat->timer()->isActive());
    }

    // Wake-ups of the program over three seconds from the last start, each
    // timer given as "interval@start".
    void theProgramWakesOnlyWhenSomeTimerIsDue_data()
    {
        QTest::addColumn<QStringList>("timers");
        QTest::addColumn<int>("wakeUps");
        QTest::newRow("none") << QStringList {} << 0;
        QTest::newRow("one second") << QStringList {"1000@0"} << 3;
        QTest::newRow("a poll carries the second along") << QStringList {"60@0", "1000@0"} << 50;
        QTest::newRow("ten polls at once") << QStringList(10, "60@0") << 50;
        QTest::newRow("seconds 20 ms apart share") << QStringList {"1000@0", "1000@20"} << 3;
        QTest::newRow("seconds half a second apart") << QStringList {"1000@0", "1000@500"} << 6;
    }
    void theProgramWakesOnlyWhenSomeTimerIsDue()
    {
        QFETCH(QStringList, timers);
        QFETCH(int, wakeUps);
        std::vector<std::unique_ptr<BeatTimer>> made;
        int fired = 0;
        for (const QString &timer : timers) {
            m_now = timer.section('@', 1).toLongLong();
            made.push_back(std::make_unique<BeatTimer>(*m_beat, timer.section('@', 0, 0).toInt()));
            connect(made.back().get(), &BeatTimer::timeout, this, [&] { ++fired; });
            made.back()->start();
        }
        QCOMPARE(runUntil(m_now + 3000), wakeUps);
        // No timer lost a tick by sharing a wake-up.
        int expected = 0;
        for (const auto &timer : made)
            expected += 3000 / timer->interval();
        QCOMPARE(fired, expected);
    }

    // A one-second timer started at 0 and stopped after its first tick.
    void resumeKeepsTheRhythm_data()
    {
        QTest::addColumn<qint64>("resumedAt");
        QTest::addColumn<qint64>("nextTick");
        QTest::newRow("before its next tick") << qint64(1200) << qint64(2000);
        QTest::newRow("after missed ticks") << qint64(3500) << qint64(4000);
        QTest::newRow("on a tick it missed") << qint64(2000) << qint64(3000);
    }
    void resumeKeepsTheRhythm()
    {
        QFETCH(qint64, resumedAt);
        QFETCH(qint64, nextTick);
        BeatTimer second(*m_beat, 1000);
        QList<qint64> ticks;
        connect(&second, &BeatTimer::timeout, this, [&] { ticks << m_now; });
        second.start();
        runUntil(1000);
        second.stop();
        m_now = resumedAt;
        second.resume();
        second.resume(); // already running: no change
        runUntil(nextTick + 1000);
        QCOMPARE(ticks, QList<qint64>({1000, nextTick, nextTick + 1000}));
    }

    void resumeOfATimerNeverStartedStartsItFromNow()
    {
        BeatTimer second(*m_beat, 1000);
        m_now = 300;
        second.resume();
        QVERIFY(second.isActive());
        QCOMPARE(m_beat->timer()->interval(), 1000);
    }

    // Three timers of 1000 ms made in the order a, b, c and started at the
    // given times, all due on the one beat at 1020.
    void timersOnOneBeatFireInTheOrderOfTheirTimes_data()
    {
        QTest::addColumn<QList<qint64>>("starts");
        QTest::addColumn<QStringList>("order");
        QTest::newRow("same time: as made") << QList<qint64> {0, 0, 0} << QStringList {"a", "b", "c"};
        QTest::newRow("by time") << QList<qint64> {40, 20, 0} << QStringList {"c", "b", "a"};
        QTest::newRow("by time, then as made") << QList<qint64> {20, 0, 20} << QStringList {"b", "a", "c"};
    }
    void timersOnOneBeatFireInTheOrderOfTheirTimes()
    {
        QFETCH(QList<qint64>, starts);
        QFETCH(QStringList, order);
        QStringList fired;
        BeatTimer a(*m_beat, 1000), b(*m_beat, 1000), c(*m_beat, 1000);
        BeatTimer *timers[] = {&a, &b, &c};
        for (int i = 0; i < 3; ++i) {
            m_now = starts[i];
            timers[i]->start();
            connect(timers[i], &BeatTimer::timeout, this, [&fired, i] { fired << QString(QChar('a' + i)); });
        }
        beatAt(1020);
        QCOMPARE(fired, order);
    }

    void aHandlerMayEndOrStartOtherTimers()
    {
        BeatTimer killer(*m_beat, 60);
        auto doomed = std::make_unique<BeatTimer>(*m_beat, 60);
        std::unique_ptr<BeatTimer> late;
        int doomedFired = 0, lateFired = 0;
        connect(&killer, &BeatTimer::timeout, this, [&] {
            doomed.reset();
            if (!late) {
                late = std::make_unique<BeatTimer>(*m_beat, 60);
                connect(late.get(), &BeatTimer::timeout, this, [&] { ++lateFired; });
                late->start();
            }
        });
        killer.start();
        connect(doomed.get(), &BeatTimer::timeout, this, [&] { ++doomedFired; });
        doomed->start();
        beatAt(60);
        QCOMPARE(doomedFired, 0);
        QCOMPARE(lateFired, 0); // made during the beat, it waits for its time
        beatAt(120);
        QCOMPARE(lateFired, 1);
    }

    void aHeldUpProgramGetsOneTickNotABurst()
    {
        BeatTimer second(*m_beat, 1000);
        int fired = 0;
        connect(&second, &BeatTimer::timeout, this, [&] { ++fired; });
        second.start();
        beatAt(5000);
        QCOMPARE(fired, 1);
        beatAt(5060);
        QCOMPARE(fired, 1);
        beatAt(6000);
        QCOMPARE(fired, 2);
    }

    void stoppedTimersStayQuietAndRestartFromNow()
    {
        BeatTimer second(*m_beat, 1000);
        int fired = 0;
        connect(&second, &BeatTimer::timeout, this, [&] { ++fired; });
        second.start();
        second.stop();
        beatAt(1000);
        QCOMPARE(fired, 0);
        m_now = 1500;
        second.start();
        beatAt(2040);
        QCOMPARE(fired, 0);
        beatAt(2500);
        QCOMPARE(fired, 1);
    }

private:
    // Runs the beat as the system timer would until the given time; returns
    // how many times it woke the program.
    int runUntil(qint64 end)
    {
        int wakeUps = 0;
        while (m_beat->timer()->isActive() && m_now + m_beat->timer()->interval() <= end) {
            m_now += m_beat->timer()->interval();
            fireTimer(m_beat->timer());
            ++wakeUps;
        }
        return wakeUps;
    }

    void beatAt(qint64 time)
    {
        m_now = time;
        if (!m_beat->timer()->isActive())
            m_beat->timer()->start();
        fireTimer(m_beat->timer());
    }

    qint64 m_now = 0;
    std::unique_ptr<Beat> m_beat;
};

QTEST_MAIN(TestBeat)
#include "tst_beat.moc"
