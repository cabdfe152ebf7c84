// SPDX-FileCopyrightText: 2026 Ombrano developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QTimer>

#include <functional>

class BeatTimer;

// One system timer that drives the periodic timers of every window. It is
// set for the time the next timer comes due, and then fires every timer due
// within half a period of that time: timers that come due together, as the
// polls of any number of windows do, cost one wake-up of the program, and
// while no timer is due the program sleeps. Timers fired on the same beat
// fire in the order of their times, those due at the same time in the order
// they were made.
//
// Nothing wakes the program while no timer on the beat is active.
class Beat : public QObject
{
    Q_OBJECT
public:
    using Milliseconds = std::function<qint64()>;

    // Timers due within half a period of each other share a wake-up; none
    // fires more than half a period before its time.
    static constexpr int period = 60;

    // now: a steadily rising count of milliseconds; the monotonic clock when
    // not given.
    explicit Beat(Milliseconds now = {}, QObject *parent = nullptr);
    ~Beat() override;

    // The one system timer, single-shot, set for the next due timer; a test
    // fires it to run a beat.
    QTimer *timer() { return &m_timer; }

private:
    friend class BeatTimer;
    void add(BeatTimer *timer);
    void remove(BeatTimer *timer);
    // Sets the system timer for the earliest due timer, or stops it.
    void schedule();
    void onBeat();
    qint64 now() const { return m_now(); }

    Milliseconds m_now;
    QTimer m_timer;
    QList<QPointer<BeatTimer>> m_timers;
    bool m_beating = false;
};

// A periodic timer that rides a Beat: started, stopped and asked like a
// QTimer. Its interval should be at least the beat's period; it fires at most
// once per beat.
class BeatTimer : public QObject
{
    Q_OBJECT
public:
    BeatTimer(Beat &beat, int interval, QObject *parent = nullptr);
    ~BeatTimer() override;

    // The first tick comes one interval from now, and the ticks keep that
    // rhythm.
    void start();
    void stop();
    // Starts again on the rhythm it had before it was stopped: the next tick
    // comes when it would have come had the timer never stopped. A timer
    // never started starts as start() starts it.
    void resume();
    bool isActive() const { return m_active; }
    int interval() const { return m_interval; }

signals:
    void timeout();

private:
    friend class Beat;
    bool isDue(qint64 now) const;
    void fireIfDue(qint64 now);

    QPointer<Beat> m_beat;
    int m_interval;
    bool m_active = false;
    bool m_started = false;
    qint64 m_due = 0;
};
