// SPDX-FileCopyrightText: 2026 Ombrano developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "beep.h"

#include <QList>

// Records every beep as (frequency, duration); makes no sound.
class FakeBeep : public Beep
{
public:
    struct Sounded {
        int frequencyHz;
        int durationMs;
        bool operator==(const Sounded &) const = default;
    };
    QList<Sounded> beeps;
    void beep(int frequencyHz, int durationMs) override { beeps.append({frequencyHz, durationMs}); }
};
