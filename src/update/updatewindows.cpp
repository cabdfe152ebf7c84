// SPDX-FileCopyrightText: 2026 Ombrano developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "updatewindows.h"

#include "frmupdate.h"
#include "services.h"
#include "windowregistry.h"

void defineUpdateWindows(Services &services)
{
    WindowRegistry &windows = services.windows;
    windows.define(
        WindowNames::frmupdate, WindowRegistry::Placement::TopLevel, [&services] { return new frmupdate(services); },
        WindowRegistry::Border::FixedNoMaximise);
    // An open window is only brought forward: its check is not started again.
    windows.defineShowCommand(ItemNames::checkupdates, WindowNames::frmupdate);
}
