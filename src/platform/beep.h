// SPDX-FileCopyrightText: 2026 Ombrano developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The system's beep: a short tone of a given pitch. It returns at once; a
// beep asked for while another sounds follows it.
class Beep
{
public:
    virtual ~Beep() = default;
    virtual void beep(int frequencyHz, int durationMs) = 0;
};
