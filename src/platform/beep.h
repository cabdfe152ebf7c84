// SPDX-FileCopyrightText: 2026 Ombrano developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>

#include <memory>

// The system's beep: a short tone of a given pitch. It returns at once; a
// beep asked for while another sounds follows it.
class Beep
{
public:
    virtual ~Beep() = default;
    virtual void beep(int frequencyHz, int durationMs) = 0;
};

// A pure tone of frequencyHz lasting durationMs, as samples in -1..1 at the
// given rate; it fades in and out over a few milliseconds so that it does
// not click.
QList<float> toneSamples(int sampleRate, int frequencyHz, int durationMs);

// The tone through the default audio output; the desktop's bell where there
// is none or it cannot play.
class AudioBeep : public Beep
{
public:
    AudioBeep();
    ~AudioBeep() override;

    void beep(int frequencyHz, int durationMs) override;

private:
    class Player;
    std::unique_ptr<Player> m_player;
};
