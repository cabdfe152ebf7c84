// SPDX-FileCopyrightText: 2026 Ombrano developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "qtmediaplayer.h"

#include "beat.h"
#include "failure.h"
#include "logging.h"

#include <QAudioOutput>
#include <QFileInfo>
#include <QMediaPlayer>
#include <QScopedValueRollback>
#include <QUrl>

namespace {

// Each step of a backward scan goes back this far in the file, so that with
// the time played between steps the file runs backward at scanSpeed.
constexpr int stepInterval = 300;
constexpr int stepBackBy = stepInterval * (QtMediaPlayer::scanSpeed + 1);

} // namespace

QtMediaPlayer::QtMediaPlayer(Beat &beat, QObject *parent) : MediaPlayer(parent), m_beat(beat)
{ }

QtMediaPlayer::~QtMediaPlayer()
{
    if (m_player)
        disconnect(m_player.get(), nullptr, this, nullptr);
}

void QtMediaPlayer::makePlayer()
{
    if (m_player)
        return;
    m_player = std::make_unique<QMediaPlayer>();
    m_output = std::make_unique<QAudioOutput>();
    m_player->setAudioOutput(m_output.get());
    // Runs only while scanning backward.
    m_stepBack = new BeatTimer(m_beat, stepInterval, this);
    connect(m_stepBack, &BeatTimer::timeout, this, &QtMediaPlayer::stepBack);
    connect(m_player.get(), &QMediaPlayer::playbackStateChanged, this, &QtMediaPlayer::tellState);
    connect(m_player.get(), &QMediaPlayer::mediaStatusChanged, this, [this](QMediaPlayer::MediaStatus status) {
        if (status == QMediaPlayer::EndOfMedia)
            endScan();
        tellState();
    });
    connect(m_player.get(), &QMediaPlayer::errorOccurred, this,
            [this](QMediaPlayer::Error error, const QString &text) { onError(error, text); });
}

// Runs a call on the framework: a scan ends, and of the states the call
// passes through (the stop that setting a new file does first) only the
// last is told.
void QtMediaPlayer::call(const std::function<void()> &body)
{
    {
        const QScopedValueRollback<bool> inCall(m_inCall, true);
        endScan();
        body();
    }
    tellState();
}

void QtMediaPlayer::setURL(const QString &path)
{
    makePlayer();
    call([this, &path] {
        m_path = path;
        m_failed = false;
        m_stoppedByCall = false;
        m_player->setPlaybackRate(1.0);
        m_player->setSource(QUrl::fromLocalFile(path));
        // The framework may already have found the file unusable.
        if (!m_failed)
            m_player->play();
    });
}

void QtMediaPlayer::play()
{
    if (!m_player || m_path.isEmpty() || m_failed)
        return;
    call([this] {
        m_stoppedByCall = false;
        m_player->play();
    });
}

void QtMediaPlayer::pause()
{
    if (!m_player || m_path.isEmpty() || m_failed)
        return;
    call([this] { m_player->pause(); });
}

void QtMediaPlayer::stop()
{
    if (!m_player || m_path.isEmpty())
        return;
    call([this] {
        m_stoppedByCall = true;
        m_player->stop();
    });
}

void QtMediaPlayer::fastForward()
{
    if (playState() != Playing && playState() != ScanningReverse)
        return;
    endScan();
    m_scan = Scan::Forward;
    m_player->setPlaybackRate(scanSpeed);
    tellState();
}

// Playing backward is not something every decoder can do, so the scan steps
// back through the file while it plays forward between steps.
void QtMediaPlayer::fastReverse()
{
    if (playState() != Playing && playState() != ScanningForward)
        return;
    endScan();
    m_scan = Scan::Reverse;
    m_stepBack->start();
    tellState();
}

void QtMediaPlayer::endScan()
{
    if (m_scan == Scan::Forward && m_player)
        m_player->setPlaybackRate(1.0);
    if (m_stepBack)
        m_stepBack->stop();
    m_scan = Scan::None;
}

void QtMediaPlayer::stepBack()
{
    const qint64 position = m_player->position() - stepBackBy;
    if (position <= 0) {
        endScan();
        m_player->setPosition(0);
    } else {
        m_player->setPosition(position);
    }
    tellState();
}

void QtMediaPlayer::onError(int error, const QString &text)
{
    if (error == QMediaPlayer::NoError || m_path.isEmpty() || m_failed)
        return;
    qCWarning(lcOmbrano) << "cannot play" << m_path << text;
    // The framework is left as it is: stopping a pipeline that failed
    // blocks for a second and raises further errors. The next file or
    // close() clears it.
    m_failed = true;
    endScan();
    tellState();
    emit failed(QStringLiteral("Não é possível tocar \"%1\": %2").arg(QFileInfo(m_path).fileName(), text));
}

QString QtMediaPlayer::currentPositionString() const
{
    if (m_path.isEmpty())
        throw Failure(QStringLiteral("Nenhum ficheiro carregado"));
    return timeText(m_failed ? 0 : m_player->position());
}

QString QtMediaPlayer::durationString() const
{
    if (m_path.isEmpty())
        throw Failure(QStringLiteral("Nenhum ficheiro carregado"));
    return timeText(m_failed ? 0 : m_player->duration());
}

int QtMediaPlayer::playState() const
{
    if (!m_player || m_path.isEmpty())
        return Undefined;
    if (m_failed)
        return Stopped;
    const QMediaPlayer::MediaStatus status = m_player->mediaStatus();
    switch (m_player->playbackState()) {
    case QMediaPlayer::PausedState:
        return Paused;
    case QMediaPlayer::StoppedState:
        // A file that is still being opened is not stopped: only an end, a
        // stop that was asked for or a failure is.
        return status == QMediaPlayer::EndOfMedia || m_stoppedByCall ? Stopped : Transitioning;
    case QMediaPlayer::PlayingState:
        break;
    }
    switch (status) {
    case QMediaPlayer::NoMedia:
    case QMediaPlayer::LoadingMedia:
    case QMediaPlayer::LoadedMedia:
        return Transitioning;
    case QMediaPlayer::StalledMedia:
    case QMediaPlayer::BufferingMedia:
        return Buffering;
    case QMediaPlayer::EndOfMedia:
    case QMediaPlayer::InvalidMedia:
        return Stopped;
    case QMediaPlayer::BufferedMedia:
        break;
    }
    if (m_scan == Scan::Forward)
        return ScanningForward;
    if (m_scan == Scan::Reverse)
        return ScanningReverse;
    return Playing;
}

void QtMediaPlayer::close()
{
    call([this] {
        if (m_player) {
            m_player->stop();
            m_player->setSource(QUrl());
        }
        m_path.clear();
        m_failed = false;
        m_stoppedByCall = false;
    });
}

void QtMediaPlayer::tellState()
{
    if (m_inCall)
        return;
    const int state = playState();
    if (state == m_toldState)
        return;
    m_toldState = state;
    emit playStateChanged(state);
}
