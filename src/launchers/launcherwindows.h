// SPDX-FileCopyrightText: 2026 Ombrano developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

struct Services;

// Tells the window registry how to make the antivirus window and its
// program chooser, and registers the frame items that start the security
// programs.
void defineLauncherWindows(Services &services);
