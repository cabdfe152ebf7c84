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

// Each window gets a placement, a factory and optionally a border; the factories keep services by
// reference, so the services must outlive the registry's use of them.
void defineWindowsOfTheFrame(Services &services)
{
    using Placement = WindowRegistry::Placement;
    using Border = WindowRegistry::Border;
    WindowRegistry &windows = services.windows;
    windows.define(WindowNames::MDIForm1, Placement::TopLevel, [&services] { return new MDIForm1(services); });
    windows.define(WindowNames::Meneu, Placement::Hidden, [&services] { return new Meneu(services); });
    windows.define(
        WindowNames::Form5, Placement::FrameChild, [] { return new Form5; }, Border::FixedNoMinimiseOrMaximise);
    windows.define(
        WindowNames::soucercode, Placement::FrameChild, [&services] { return new soucercode(services); },
        Border::FixedNoMaximise);
    windows.define(
        WindowNames::Form4, Placement::TopLevel, [&services] { return new Form4(services); }, Border::FixedNoMaximise);
    windows.define(WindowNames::Form1, Placement::TopLevel, [&services] { return new Form1(services); });
    windows.define(
        WindowNames::diaehora, Placement::FrameChild, [&services] { return new diaehora(services); },
        Border::FixedNoMinimiseOrMaximise);
}

} // namespace

// The frame's windows are defined before the commands that refer to them; show commands tie an
// item name to a window that the item opens.
void defineAppWindows(Services &services)
{
    defineWindowsOfTheFrame(services);
    WindowRegistry &windows = services.windows;
    windows.defineShowCommand(ItemNames::about, WindowNames::Form1);
    windows.defineShowCommand(ItemNames::day, WindowNames::diaehora);
    windows.defineShowCommand(ItemNames::notes, WindowNames::Form4);
    windows.defineCommand(ItemNames::exit, [&services] { leaveProgram(services); });
    windows.defineCommand(ItemNames::source, [&services] { showPageSource(services); });
    // The source item is also registered as a control command, which receives the particular web
    // browser it is run from.
    windows.defineControlCommand(ItemNames::source,
                                 [&services](WebBrowser &control) { showPageSource(services, &control); });
    windows.defineCommand(ItemNames::addd, [&services] { addCurrentAddress(services); });
    // Does nothing when the frame has not been made.
    windows.defineCommand(ItemNames::seenotes, [&windows] {
        if (auto *frame = windows.get<MDIForm1>(WindowNames::MDIForm1))
            frame->toggleNotes();
    });
    // Sends the default browser window to the welcome page in the program's system files.
    windows.defineCommand(ItemNames::sit, [&services] {
        defaultBrowser(services.windows).brwWebBrowser->Navigate(services.sysFile(product::welcomePage()));
    });
    windows.defineCommand(ItemNames::helpofombrano, [&services] {
        services.shell.open(services.sysFile(QStringLiteral("Ajuda do Ombrano.chm")));
    });
    // The page commands are registered last, after the frame's own items.
    definePageCommands(services);
}
