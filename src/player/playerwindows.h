// SPDX-FileCopyrightText: 2026 Ombrano developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

struct Services;

// Tells the window registry how to make the player window, its folder
// chooser and the play bar along the bottom of the frame, and registers the
// frame items they carry out: "player", "seetonalisbar" and the frame's
// "chk", which shows the play bar.
void definePlayerWindows(Services &services);
