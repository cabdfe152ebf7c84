// SPDX-FileCopyrightText: 2026 Ombrano developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

struct Services;

// Tells the window registry how to make the update window and registers
// the frame item that opens it.
void defineUpdateWindows(Services &services);
