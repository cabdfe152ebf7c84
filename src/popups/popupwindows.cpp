// SPDX-FileCopyrightText: 2026 Ombrano developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "popupwindows.h"

#include "form8.h"
#include "services.h"
#include "windowregistry.h"

void definePopupWindows(Services &services)
{
    WindowRegistry &windows = services.windows;
    windows.define(
        WindowNames::Form8, WindowRegistry::Placement::FrameChild, [&services] { return new Form8(services); },
        WindowRegistry::Border::FixedNoMaximise);
    windows.defineShowCommand(ItemNames::bloq, WindowNames::Form8);
}
