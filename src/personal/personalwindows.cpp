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
        QStringLiteral("Form9"), Placement::FrameChild, [&services] { return new Form9(services); },
        Border::FixedNoMaximise);
    windows.define(
        QStringLiteral("ConfigForms"), Placement::TopLevel, [&services] { return new ConfigForms(services); },
        Border::FixedNoMaximise);
    windows.define(
        QStringLiteral("Frmcookies"), Placement::FrameChild, [&services] { return new Frmcookies(services); },
        Border::FixedNoMaximise);

    windows.defineShowCommand(QStringLiteral("encrypt"), QStringLiteral("Form9"));
    windows.defineShowCommand(QStringLiteral("configfields"), QStringLiteral("ConfigForms"));
    windows.defineShowCommand(QStringLiteral("cookies"), QStringLiteral("Frmcookies"));
    windows.defineCommand(QStringLiteral("fieldprench"), [&services] { formprofile::fillForm(services); });
}
