// SPDX-FileCopyrightText: 2026 Ombrano developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "beep.h"

#include <memory>

class MediaModule;

// The beep the program's windows use: the first beep loads the media module
// and makes the real beep there, which sounds this and every later one.
// Without the module the desktop's bell rings instead.
class LazyBeep : public Beep
{
public:
    explicit LazyBeep(MediaModule &module);
    ~LazyBeep() override;

    void beep(int frequencyHz, int durationMs) override;

private:
    MediaModule &m_module;
    std::unique_ptr<Beep> m_real;
};
