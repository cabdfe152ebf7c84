// SPDX-FileCopyrightText: 2026 Ombrano developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

struct Services;

// Tells the window registry how to make the frame and its own tool windows
// (error list, source viewer, notes, About, date and time, the pop-up menus'
// owner), and registers the frame items they carry out.
void defineAppWindows(Services &services);
