// SPDX-FileCopyrightText: 2026 Ombrano developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Turns off the web engine's sandbox where it cannot run (as root), its
// graphics acceleration where no display is attached, and draws pages in
// software where there is no graphics device. Runs before the application
// object is made.
void prepareWebEngineEnvironment();
