// SPDX-FileCopyrightText: 2026 Ombrano developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "personalwindows.h"

#include "configforms.h"
#include "form9.h"
#include "formprofile.h"
#include "frmcookies.h"
#include "services.h"
#include "windowregistry.h"

void definePersonalWindows(Services &services)
{
    using Placement = WindowRegistry::Placement;
    using Border = WindowRegistry::Border;
    WindowRegistry &windows = services.windows;
    windows.define(
        WindowNames::Form9, Placement::FrameChild, [&services] { return new Form9(services); },
        Border::FixedNoMaximise);
    windows.define(
        WindowNames::ConfigForms, Placement::TopLevel, [&services] { return new ConfigForms(services); },
        Border::FixedNoMaximise);
    windows.define(
        WindowNames::Frmcookies, Placement::FrameChild, [&services] { return new Frmcookies(services); },
        Border::FixedNoMaximise);

    windows.defineShowCommand(ItemNames::encrypt, WindowNames::Form9);
    windows.defineShowCommand(ItemNames::configfields, WindowNames::ConfigForms);
    windows.defineShowCommand(ItemNames::cookies, WindowNames::Frmcookies);
    windows.defineCommand(ItemNames::fieldprench, [&services] { formprofile::fillForm(services); });
}
