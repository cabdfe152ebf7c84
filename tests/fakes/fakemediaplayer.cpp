// SPDX-FileCopyrightText: 2026 Ombrano developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "fakemediaplayer.h"

#include "failure.h"

void FakeMediaPlayer::setURL(const QString &path)
{
    calls.append(QStringLiteral("url ") + path);
    m_url = path;
    position = duration = QStringLiteral("00:00");
    // A new file resets both times to "00:00" and waits in Transitioning. Only start() moves it to
    // Playing, so a test can check what the code does while a file is still opening.
    setState(Transitioning);
}

void FakeMediaPlayer::play()
{
    calls.append(QStringLiteral("play"));
    // With no file set, the call is still recorded but the state stays as it was. The same holds
    // for pause and stop.
    if (!m_url.isEmpty())
        setState(Playing);
}

void FakeMediaPlayer::pause()
{
    calls.append(QStringLiteral("pause"));
    if (!m_url.isEmpty())
        setState(Paused);
}

void FakeMediaPlayer::stop()
{
    calls.append(QStringLiteral("stop"));
    if (!m_url.isEmpty())
        setState(Stopped);
}

void FakeMediaPlayer::fastForward()
{
    calls.append(QStringLiteral("fastForward"));
    // Scanning starts only from Playing. From Paused, Stopped or Transitioning the call is
    // recorded and nothing else changes.
    if (m_state == Playing)
        setState(ScanningForward);
}

void FakeMediaPlayer::fastReverse()
{
    calls.append(QStringLiteral("fastReverse"));
    if (m_state == Playing)
        setState(ScanningReverse);
}

QString FakeMediaPlayer::currentPositionString() const
{
    // Reading either time with no file set throws Failure("no file").
    if (m_url.isEmpty())
        throw Failure(QStringLiteral("no file"));
    return position;
}

QString FakeMediaPlayer::durationString() const
{
    if (m_url.isEmpty())
        throw Failure(QStringLiteral("no file"));
    return duration;
}

void FakeMediaPlayer::close()
{
    calls.append(QStringLiteral("close"));
    m_url.clear();
    setState(Undefined);
}

void FakeMediaPlayer::fail(const QString &description)
{
    // The state goes to Stopped before failed is emitted, so a listener on failed already sees
    // Stopped.
    setState(Stopped);
    emit failed(description);
}

void FakeMediaPlayer::setState(int state)
{
    // A repeated state emits nothing. For example, start() while already Playing sends no
    // playStateChanged.
    if (state == m_state)
        return;
    m_state = state;
    emit playStateChanged(state);
}
