// SPDX-FileCopyrightText: 2026 Ombrano developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "mediaplayer.h"

#include <memory>

class Beat;
class MediaModule;

// The player the program's windows use. Until a file is set it answers as a
// player with no file; the first file loads the media module and makes the
// real player there, which then gets every call and whose signals this one
// passes on. Without the module every file fails, as a file the real player
// cannot play does: the state becomes Stopped and failed() says why.
class LazyMediaPlayer : public MediaPlayer
{
    Q_OBJECT
public:
    // beat: handed to the real player, for its backward scan.
    LazyMediaPlayer(MediaModule &module, Beat &beat, QObject *parent = nullptr);
    ~LazyMediaPlayer() override;

    void setURL(const QString &path) override;
    QString URL() const override;
    void play() override;
    void pause() override;
    void stop() override;
    void fastForward() override;
    void fastReverse() override;
    QString currentPositionString() const override;
    QString durationString() const override;
    int playState() const override;
    void close() override;

private:
    // Makes the real player the first time; false when the module cannot be
    // loaded.
    bool makeReal();
    QString timeWithoutModule() const;

    MediaModule &m_module;
    Beat &m_beat;
    std::unique_ptr<MediaPlayer> m_real;
    // Without the module: the file set last, which could not be played.
    QString m_failedPath;
};
