// SPDX-FileCopyrightText: 2026 Ombrano developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "beep.h"

#include <QList>

#include <memory>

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
