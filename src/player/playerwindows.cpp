// SPDX-FileCopyrightText: 2026 Ombrano developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "playerwindows.h"

#include "form2.h"
#include "form3.h"
#include "picture1.h"
#include "services.h"
#include "windowregistry.h"

void definePlayerWindows(Services &services)
{
    using Placement = WindowRegistry::Placement;
    using Border = WindowRegistry::Border;
    WindowRegistry &windows = services.windows;
    windows.define(
        WindowNames::Form2, Placement::FrameChild, [&services] { return new Form2(services); },
        Border::FixedNoMaximise);
    windows.define(
        WindowNames::Form3, Placement::FrameChild, [&services] { return new Form3(services); },
        Border::FixedNoMinimiseOrMaximise);
    windows.define(WindowNames::Picture1, Placement::FrameBottom, [&services] { return new Picture1(services); });

    windows.defineShowCommand(ItemNames::player, WindowNames::Form2);
    windows.defineCommand(ItemNames::seetonalisbar, [&windows] {
        if (auto *bar = windows.get<Picture1>(WindowNames::Picture1))
            bar->toggle();
    });
    windows.defineCommand(ItemNames::chk, [&windows] {
        if (auto *bar = windows.get<Picture1>(WindowNames::Picture1))
            bar->chk();
    });
}
