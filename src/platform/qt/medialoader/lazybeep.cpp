// SPDX-FileCopyrightText: 2026 Ombrano developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "lazybeep.h"

#include "mediamodule.h"

#include <QApplication>

LazyBeep::LazyBeep(MediaModule &module) : m_module(module)
{ }

LazyBeep::~LazyBeep() = default;

void LazyBeep::beep(int frequencyHz, int durationMs)
{
    if (!m_real)
        m_real = m_module.makeBeep();
    if (m_real)
        m_real->beep(frequencyHz, durationMs);
    else
        QApplication::beep();
}
