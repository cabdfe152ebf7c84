// SPDX-FileCopyrightText: 2026 Ombrano developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "beat.h"

#include <QElapsedTimer>

#include <algorithm>
#include <limits>

namespace {

Beat::Milliseconds monotonic()
{
    return [clock = QElapsedTimer()]() mutable {
        if (!clock.isValid())
            clock.start();
        return clock.elapsed();
    };
}

} // namespace

Beat::Beat(Milliseconds now, QObject *parent) : QObject(parent), m_now(now ? std::move(now) : monotonic())
{
    m_timer.setSingleShot(true);
    // A coarse timer may wake up to a twentieth of its wait early, before
    // anything is due, and so wake the program twice.
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, &Beat::onBeat);
}

Beat::~Beat() = default;

void Beat::add(BeatTimer *timer)
{
    m_timers.append(timer);
}

void Beat::remove(BeatTimer *timer)
{
    m_timers.removeAll(timer);
    schedule();
}

void Beat::schedule()
{
    // The beat sets its timer once its due timers have fired.
    if (m_beating)
        return;
    qint64 next = std::numeric_limits<qint64>::max();
    for (const QPointer<BeatTimer> &timer : std::as_const(m_timers)) {
        if (timer && timer->isActive())
            next = std::min(next, timer->m_due);
    }
    if (next == std::numeric_limits<qint64>::max()) {
        m_timer.stop();
        return;
    }
    m_timer.start(int(std::clamp<qint64>(next - now(), 0, std::numeric_limits<int>::max())));
}

void Beat::onBeat()
{
    const qint64 time = now();
    // A handler may close windows or open new ones; timers made or started
    // during this beat wait for the next.
    QList<QPointer<BeatTimer>> due;
    for (const QPointer<BeatTimer> &timer : std::as_const(m_timers)) {
        if (timer && timer->isDue(time))
            due.append(timer);
    }
    std::stable_sort(due.begin(), due.end(),
                     [](const QPointer<BeatTimer> &a, const QPointer<BeatTimer> &b) { return a->m_due < b->m_due; });
    m_beating = true;
    for (const QPointer<BeatTimer> &timer : std::as_const(due)) {
        if (timer)
            timer->fireIfDue(time);
    }
    m_beating = false;
    schedule();
}

BeatTimer::BeatTimer(Beat &beat, int interval, QObject *parent) : QObject(parent), m_beat(&beat), m_interval(interval)
{
    beat.add(this);
}

BeatTimer::~BeatTimer()
{
    m_active = false;
    if (m_beat)
        m_beat->remove(this);
}

void BeatTimer::start()
{
    if (!m_beat)
        return;
    m_active = true;
    m_started = true;
    m_due = m_beat->now() + m_interval;
    m_beat->schedule();
}

void BeatTimer::stop()
{
    if (!m_active)
        return;
    m_active = false;
    if (m_beat)
        m_beat->schedule();
}

void BeatTimer::resume()
{
    if (m_active || !m_beat)
        return;
    if (!m_started) {
        start();
        return;
    }
    const qint64 now = m_beat->now();
    if (m_due <= now)
        m_due += ((now - m_due) / m_interval + 1) * m_interval;
    m_active = true;
    m_beat->schedule();
}

bool BeatTimer::isDue(qint64 now) const
{
    // Due on the beat nearest to its time: no more than half a beat early.
    return m_active && now >= m_due - Beat::period / 2;
}

void BeatTimer::fireIfDue(qint64 now)
{
    if (!isDue(now))
        return;
    m_due += m_interval;
    // After the program was held up, go on from now instead of catching up
    // with a burst of ticks.
    if (m_due <= now)
        m_due = now + m_interval;
    emit timeout();
}
