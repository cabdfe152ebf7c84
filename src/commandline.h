// SPDX-FileCopyrightText: 2026 Ombrano developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>

// Answers "--version" and "--help" (also "-v", "-h") on standard output,
// before any window or the engine starts, and gives the exit code; nothing
// when the command line asks for neither and the program should run. Other
// options are left alone: Qt's own (-platform, -style...) are Qt's business.
std::optional<int> answerCommandLine(int argc, char **argv);
