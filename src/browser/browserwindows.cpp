// SPDX-FileCopyrightText: 2026 Ombrano developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "addresssuggestions.h"
#include "browserkeys.h"
#include "defaultbrowser.h"
#include "findbar.h"
#include "form11.h"
#include "form6.h"
#include "frmbrowser.h"
#include "frmhistory.h"
#include "historyrecorder.h"
#include "homepage.h"
#include "optionhomepage.h"
#include "services.h"
#include "windowregistry.h"

void defineBrowserWindows(Services &services)
{
    using Placement = WindowRegistry::Placement;
    using Border = WindowRegistry::Border;
    WindowRegistry &windows = services.windows;
    windows.define(WindowNames::frmBrowser, Placement::FrameChild, [&services] {
        auto *window = new frmBrowser(services);
        addBrowserKeys(*window);
        addHistoryKey(*window, services.windows);
        offerHistoryInAddressBox(*window, services.history);
        return window;
    });
    windows.define(
        WindowNames::Form6, Placement::FrameChild, [&services] { return new Form6(services); },
        Border::FixedNoMinimiseOrMaximise);
    windows.define(WindowNames::frmHistory, Placement::FrameChild, [&services] { return new frmHistory(services); });
    windows.define(WindowNames::Form11, Placement::TopLevel, [&services] {
        auto *window = new Form11(services);
        addFindKeys(*window, *window->brwWebBrowser);
        return window;
    });
    windows.define(
        WindowNames::optionhomepage, Placement::FrameChild, [&services] { return new optionhomepage(services); },
        Border::FixedNoMinimiseOrMaximise);

    new HistoryRecorder(services, &windows);

    windows.setDefaultControl([&windows]() -> WebBrowser & { return *defaultBrowser(windows).brwWebBrowser; });

    const auto newBrowserWindow = [&windows] { windows.createInstance(WindowNames::frmBrowser); };
    windows.defineCommand(ItemNames::newww, newBrowserWindow);
    windows.defineCommand(ItemNames::new_page, newBrowserWindow);
    windows.defineCommand(ItemNames::navenine, [&services] { browseInSecondaryWindow(services); });
    windows.defineShowCommand(ItemNames::history, WindowNames::frmHistory);
    windows.defineShowCommand(ItemNames::optionbrow, WindowNames::optionhomepage);
    windows.defineCommand(ItemNames::find, [&windows] {
        frmBrowser &browser = defaultBrowser(windows);
        WindowRegistry::bringToFront(&browser);
        if (auto *bar = browser.findChild<FindBar *>(QStringLiteral("findBar")))
            bar->open();
    });
    windows.defineCommand(ItemNames::iehome, [&services] { homepage::openControlsHome(services); });
    windows.defineCommand(ItemNames::ombranohomepage, [&services] { homepage::openStoredHome(services); });
}
