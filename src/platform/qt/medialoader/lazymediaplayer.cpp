// SPDX-FileCopyrightText: 2026 Ombrano developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "lazymediaplayer.h"

#include "failure.h"
#include "mediamodule.h"

#include <QFileInfo>

// The calls that need no file answer here, before the module is loaded, as
// the real player answers with no file set: Undefined, no address, nothing
// to play, pause or stop, and a Failure for the times.

LazyMediaPlayer::LazyMediaPlayer(MediaModule &module, Beat &beat, QObject *parent) :
    MediaPlayer(parent), m_module(module), m_beat(beat)
{ }

LazyMediaPlayer::~LazyMediaPlayer()
{
    if (m_real)
        disconnect(m_real.get(), nullptr, this, nullptr);
}

bool LazyMediaPlayer::makeReal()
{
    if (m_real)
        return true;
    m_real = m_module.makePlayer(m_beat);
    if (!m_real)
        return false;
    connect(m_real.get(), &MediaPlayer::playStateChanged, this, &MediaPlayer::playStateChanged);
    connect(m_real.get(), &MediaPlayer::failed, this, &MediaPlayer::failed);
    return true;
}

void LazyMediaPlayer::setURL(const QString &path)
{
    if (makeReal()) {
        m_real->setURL(path);
        return;
    }
    // As the real player does with a file it cannot open: an empty path is
    // no file, any other fails and leaves the player Stopped.
    const int before = playState();
    m_failedPath = path;
    if (playState() != before)
        emit playStateChanged(playState());
    if (!path.isEmpty()) {
        emit failed(QStringLiteral("Não é possível tocar \"%1\": o módulo de multimédia %2 não pôde ser carregado")
                        .arg(QFileInfo(path).fileName(), MediaModule::fileName()));
    }
}

QString LazyMediaPlayer::URL() const
{
    return m_real ? m_real->URL() : m_failedPath;
}

void LazyMediaPlayer::play()
{
    if (m_real)
        m_real->play();
}

void LazyMediaPlayer::pause()
{
    if (m_real)
        m_real->pause();
}

void LazyMediaPlayer::stop()
{
    if (m_real)
        m_real->stop();
}

void LazyMediaPlayer::fastForward()
{
    if (m_real)
        m_real->fastForward();
}

void LazyMediaPlayer::fastReverse()
{
    if (m_real)
        m_real->fastReverse();
}

QString LazyMediaPlayer::currentPositionString() const
{
    return m_real ? m_real->currentPositionString() : timeWithoutModule();
}

QString LazyMediaPlayer::durationString() const
{
    return m_real ? m_real->durationString() : timeWithoutModule();
}

QString LazyMediaPlayer::timeWithoutModule() const
{
    if (m_failedPath.isEmpty())
        throw Failure(QStringLiteral("Nenhum ficheiro carregado"));
    return timeText(0);
}

int LazyMediaPlayer::playState() const
{
    if (m_real)
        return m_real->playState();
    return m_failedPath.isEmpty() ? Undefined : Stopped;
}

void LazyMediaPlayer::close()
{
    if (m_real) {
        m_real->close();
        return;
    }
    const bool hadFile = !m_failedPath.isEmpty();
    m_failedPath.clear();
    if (hadFile)
        emit playStateChanged(Undefined);
}
