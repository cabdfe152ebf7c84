// SPDX-FileCopyrightText: 2026 Ombrano developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "mediaplayer.h"

#include <functional>
#include <memory>

class Beat;
class BeatTimer;
class QAudioOutput;
class QMediaPlayer;

// The media player on Qt Multimedia (GStreamer underneath). The media
// framework is started only when the first file is set, so a program that
// plays nothing does not pay for it.
class QtMediaPlayer : public MediaPlayer
{
    Q_OBJECT
public:
    // The speed of a scan, forward or backward.
    static constexpr int scanSpeed = 5;

    // beat: drives the backward scan, which steps back through the file.
    explicit QtMediaPlayer(Beat &beat, QObject *parent = nullptr);
    ~QtMediaPlayer() override;

    void setURL(const QString &path) override;
    QString URL() const override { return m_path; }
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
    enum class Scan { None, Forward, Reverse };

    void makePlayer();
    void call(const std::function<void()> &body);
    void endScan();
    void stepBack();
    void onError(int error, const QString &text);
    // Tells the state when it differs from the one told last.
    void tellState();

    Beat &m_beat;
    // The output outlives the player that plays into it.
    std::unique_ptr<QAudioOutput> m_output;
    std::unique_ptr<QMediaPlayer> m_player;
    BeatTimer *m_stepBack = nullptr;
    QString m_path;
    Scan m_scan = Scan::None;
    bool m_failed = false;
    bool m_stoppedByCall = false;
    // While a call is under way its own passing states are not told.
    bool m_inCall = false;
    int m_toldState = Undefined;
};
