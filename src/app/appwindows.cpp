// SPDX-FileCopyrightText: 2026 Ombrano developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "appwindows.h"

#include "defaultbrowser.h"
#include "diaehora.h"
#include "form1.h"
#include "form4.h"
#include "form5.h"
#include "frmbrowser.h"
#include "leaving.h"
#include "mdiform1.h"
#include "meneu.h"
#include "pagecommands.h"
#include "product.h"
#include "recentaddresses.h"
#include "services.h"
#include "shell.h"
#include "soucercode.h"
#include "webbrowser.h"
#include "windowregistry.h"

namespace {

void defineWindowsOfTheFrame(Services &services)
{
    using Placement = WindowRegistry::Placement;
    using Border = WindowRegistry::Border;
    WindowRegistry &windows = services.windows;
    windows.define(QStringLiteral("MDIForm1"), Placement::TopLevel, [&services] { return new MDIForm1(services); });
    windows.define(QStringLiteral("Meneu"), Placement::Hidden, [&services] { return new Meneu(services); });
    windows.define(
        QStringLiteral("Form5"), Placement::FrameChild, [] { return new Form5; }, Border::FixedNoMinimiseOrMaximise);
    windows.define(
        QStringLiteral("soucercode"), Placement::FrameChild, [&services] { return new soucercode(services); },
        Border::FixedNoMaximise);
    windows.define(
        QStringLiteral("Form4"), Placement::TopLevel, [&services] { return new Form4(services); },
        Border::FixedNoMaximise);
    windows.define(QStringLiteral("Form1"), Placement::TopLevel, [&services] { return new Form1(services); });
    windows.define(
        QStringLiteral("diaehora"), Placement::FrameChild, [&services] { return new diaehora(services); },
        Border::FixedNoMinimiseOrMaximise);
}

} // namespace

void defineAppWindows(Services &services)
{
    defineWindowsOfTheFrame(services);
    WindowRegistry &windows = services.windows;
    windows.defineShowCommand(QStringLiteral("about"), QStringLiteral("Form1"));
    windows.defineShowCommand(QStringLiteral("day"), QStringLiteral("diaehora"));
    windows.defineShowCommand(QStringLiteral("notes"), QStringLiteral("Form4"));
    windows.defineCommand(QStringLiteral("exit"), [&services] { leaveProgram(services); });
    windows.defineCommand(QStringLiteral("source"), [&services] { showPageSource(services); });
    windows.defineControlCommand(QStringLiteral("source"),
                                 [&services](WebBrowser &control) { showPageSource(services, &control); });
    windows.defineCommand(QStringLiteral("addd"), [&services] { addCurrentAddress(services); });
    windows.defineCommand(QStringLiteral("seenotes"), [&windows] {
        if (auto *frame = windows.get<MDIForm1>(QStringLiteral("MDIForm1")))
            frame->toggleNotes();
    });
    windows.defineCommand(QStringLiteral("sit"), [&services] {
        defaultBrowser(services.windows).brwWebBrowser->Navigate(services.sysFile(product::welcomePage()));
    });
    windows.defineCommand(QStringLiteral("helpofombrano"), [&services] {
        services.shell.open(services.sysFile(QStringLiteral("Ajuda do Ombrano.chm")));
    });
    definePageCommands(services);
}
