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
    windows.define(QStringLiteral("Form9"), Placement::FrameChild, [&services] { return new Form9(services); },
                   Border::Fixed);
    windows.define(QStringLiteral("ConfigForms"), Placement::TopLevel,
                   [&services] { return new ConfigForms(services); }, Border::Fixed);
    windows.define(QStringLiteral("Frmcookies"), Placement::FrameChild,
                   [&services] { return new Frmcookies(services); }, Border::Fixed);

    windows.defineCommand(QStringLiteral("encrypt"), [&windows] { windows.show(QStringLiteral("Form9")); });
    windows.defineCommand(QStringLiteral("configfields"), [&windows] { windows.show(QStringLiteral("ConfigForms")); });
    windows.defineCommand(QStringLiteral("cookies"), [&windows] { windows.show(QStringLiteral("Frmcookies")); });
    windows.defineCommand(QStringLiteral("fieldprench"), [&services] { formprofile::fillForm(services); });
}
