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
    windows.define(QStringLiteral("frmBrowser"), Placement::FrameChild, [&services] {
        auto *window = new frmBrowser(services);
        addBrowserKeys(*window);
        addHistoryKey(*window, services.windows);
        offerHistoryInAddressBox(*window, services.history);
        return window;
    });
    windows.define(
        QStringLiteral("Form6"), Placement::FrameChild, [&services] { return new Form6(services); },
        Border::FixedNoMinimiseOrMaximise);
    windows.define(QStringLiteral("frmHistory"), Placement::FrameChild,
                   [&services] { return new frmHistory(services); });
    windows.define(QStringLiteral("Form11"), Placement::TopLevel, [&services] {
        auto *window = new Form11(services);
        addFindKeys(*window, *window->brwWebBrowser);
        return window;
    });
    windows.define(
        QStringLiteral("optionhomepage"), Placement::FrameChild, [&services] { return new optionhomepage(services); },
        Border::FixedNoMinimiseOrMaximise);

    new HistoryRecorder(services, &windows);

    windows.setDefaultControl([&windows]() -> WebBrowser & { return *defaultBrowser(windows).brwWebBrowser; });

    const auto newBrowserWindow = [&windows] { windows.createInstance(QStringLiteral("frmBrowser")); };
    windows.defineCommand(QStringLiteral("newww"), newBrowserWindow);
    windows.defineCommand(QStringLiteral("new_page"), newBrowserWindow);
    windows.defineCommand(QStringLiteral("navenine"), [&services] { browseInSecondaryWindow(services); });
    windows.defineShowCommand(QStringLiteral("history"), QStringLiteral("frmHistory"));
    windows.defineShowCommand(QStringLiteral("optionbrow"), QStringLiteral("optionhomepage"));
    windows.defineCommand(QStringLiteral("find"), [&windows] {
        frmBrowser &browser = defaultBrowser(windows);
        WindowRegistry::bringToFront(&browser);
        if (auto *bar = browser.findChild<FindBar *>(QStringLiteral("findBar")))
            bar->open();
    });
    windows.defineCommand(QStringLiteral("iehome"), [&services] { homepage::openControlsHome(services); });
    windows.defineCommand(QStringLiteral("ombranohomepage"), [&services] { homepage::openStoredHome(services); });
}
