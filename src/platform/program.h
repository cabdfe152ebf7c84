// SPDX-FileCopyrightText: 2026 Ombrano developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The running program as a whole.
class Program
{
public:
    virtual ~Program() = default;

    // Ends the program at once: no window's closing handler runs, so nothing
    // that windows store when they close is stored.
    virtual void endNow() = 0;
};
