// SPDX-FileCopyrightText: 2026 Ombrano developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

struct Services;

// Registers the page commands of the "Ficheiro" and "Editar" menus (open,
// page setup, save, save as, print, properties, cut, copy, paste, select
// all): each hands its command to the default browser window's control,
// which carries it out with its own dialogs.
void definePageCommands(Services &services);
