// SPDX-FileCopyrightText: 2026 Ombrano developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

struct Services;

// Tells the window registry how to make the pop-up blocker and registers
// the frame item that shows it.
void definePopupWindows(Services &services);
