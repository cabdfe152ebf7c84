// SPDX-FileCopyrightText: 2026 Ombrano developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>

class SettingsStore;
struct Services;

// The ten recent addresses of the favourites menu, kept in the settings
// store under the program's title, section "Favoritos", keys URLHistory1
// (newest) to URLHistory10.

// Stores an address as the newest, the older ones moving one key down and
// the oldest dropping out; an address of spaces only is not stored. Throws
// Failure when the store cannot be written.
void storeRecentAddress(SettingsStore &settings, const QString &address);

// The stored addresses in the order their keys were first stored, which is
// the menu's order; none when URLHistory1 is empty.
QStringList storedRecentAddresses(const SettingsStore &settings);

// "Adicionar": stores the default browser window's address and shows the
// addresses again in the frame's menu; a failure goes to the error list.
void addCurrentAddress(Services &services);

// A recent-address item: the default browser window goes to the address;
// a failure goes to the error list.
void openRecentAddress(Services &services, const QString &address);
