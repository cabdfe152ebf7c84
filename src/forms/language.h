// SPDX-FileCopyrightText: 2026 Ombrano developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QCoreApplication;

// Makes the program speak Portuguese of Portugal whatever the user's locale
// says: dates and numbers in Portuguese form, and Qt's own dialogs, standard
// buttons and text-box menus from Qt's pt_PT translation with the program's
// own catalogue over it for the texts that one lacks. Runs once at start,
// before any window is made. False when Qt's translation is not installed:
// the program still runs, and Qt's texts that the program's catalogue does
// not give stay English.
bool speakPortuguese(QCoreApplication &app);
