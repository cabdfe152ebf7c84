// SPDX-FileCopyrightText: 2026 Ombrano developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>

// The hidden media player control of the player window: it plays one file at
// a time and reports where it is in it.
class MediaPlayer : public QObject
{
    Q_OBJECT
public:
    // The play states, numbered as the windows expect them.
    enum State {
        Undefined = 0, // no file has been set since the start or close()
        Stopped = 1, // stopped by stop(), at the end of a file, or after the file failed
        Paused = 2,
        Playing = 3,
        ScanningForward = 4,
        ScanningReverse = 5,
        Buffering = 6,
        Transitioning = 9, // a new file is being opened; never Stopped in between
    };

    using QObject::QObject;
    ~MediaPlayer() override = default;

    // Opens the file at this path and starts playing it. A file that cannot
    // be played is not a failure here: the player reports it through
    // failed() once it knows, and the state becomes Stopped.
    virtual void setURL(const QString &path) = 0;
    virtual QString URL() const = 0;

    // Starts or resumes the file that is set, at the normal speed; from
    // Stopped it starts again from the beginning. Nothing without a file.
    virtual void play() = 0;
    virtual void pause() = 0;
    virtual void stop() = 0;
    // Scans through the file at a few times the normal speed, forward or
    // backward, until play, pause or stop; a backward scan that reaches the
    // beginning plays on from there.
    virtual void fastForward() = 0;
    virtual void fastReverse() = 0;

    // The position and the length of the file as "mm:ss". Throw Failure
    // while no file is set.
    virtual QString currentPositionString() const = 0;
    virtual QString durationString() const = 0;

    virtual int playState() const = 0;

    // Stops and forgets the file, as a new control would be: the state is
    // Undefined again.
    virtual void close() = 0;

    // Times as the player shows them: whole minutes and seconds.
    static QString timeText(qint64 milliseconds)
    {
        const qint64 seconds = qMax<qint64>(0, milliseconds) / 1000;
        return QStringLiteral("%1:%2")
            .arg(seconds / 60, 2, 10, QLatin1Char('0'))
            .arg(seconds % 60, 2, 10, QLatin1Char('0'));
    }

signals:
    // The state changed, by a call or by the file's own progress.
    void playStateChanged(int state);
    // The file that is set cannot be played; the description says why.
    void failed(const QString &description);
};
