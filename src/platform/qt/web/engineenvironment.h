// SPDX-FileCopyrightText: 2026 Ombrano developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Turns off the web engine's sandbox where it cannot run (as root), and its
// graphics acceleration where no display is attached. Runs before the
// application object is made.
void prepareWebEngineEnvironment();
