// SPDX-FileCopyrightText: 2026 Ombrano developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "mediaplayer.h"

#include <QStringList>

// A media player whose states and times the test scripts. Each call is
// recorded ("url <path>", "play", "pause", "stop", "fastForward",
// "fastReverse", "close") and moves the state as a real player's call would,
// except that a new file stays Transitioning until the test starts it.
class FakeMediaPlayer : public MediaPlayer
{
    Q_OBJECT
public:
    QStringList calls;
    QString position = QStringLiteral("00:00");
    QString duration = QStringLiteral("00:00");

    void setURL(const QString &path) override;
    QString URL() const override { return m_url; }
    void play() override;
    void pause() override;
    void stop() override;
    void fastForward() override;
    void fastReverse() override;
    QString currentPositionString() const override;
    QString durationString() const override;
    int playState() const override { return m_state; }
    void close() override;

    // The file that is set starts playing (after setURL) or plays to its end.
    void start() { setState(Playing); }
    void finish() { setState(Stopped); }
    // The file that is set turns out to be unplayable.
    void fail(const QString &description);
    void setState(int state);
    // Forgets the recorded calls.
    void clearCalls() { calls.clear(); }

private:
    QString m_url;
    int m_state = Undefined;
};
