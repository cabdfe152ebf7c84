// SPDX-FileCopyrightText: 2026 Ombrano developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

struct Services;

// Tells the window registry how to make the password list, the form-filling
// profile and the cookie deleter, and registers the frame items they carry
// out, "Preencher" among them.
void definePersonalWindows(Services &services);
