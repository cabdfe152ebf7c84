// SPDX-FileCopyrightText: 2026 Ombrano developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "leaving.h"

#include "defaultbrowser.h"
#include "frmbrowser.h"
#include "pageclosing.h"
#include "program.h"
#include "services.h"
#include "webbrowser.h"
#include "windowregistry.h"

void leaveProgram(Services &services)
{
    // With the default browser window closed nothing is loading; making it
    // again only to ask would start a page load just before leaving.
    frmBrowser *browser = existingDefaultBrowser(services.windows);
    if (browser && browser->brwWebBrowser->Busy()) {
        // The frame asks its own pages before it closes.
        WindowRegistry::closeWindow(services.windows.find(WindowNames::MDIForm1));
        return;
    }
    // Ending at once closes every page, so every page is asked first.
    askPagesInTurn(services.openBrowsers.list(), services.openBrowsers,
                   [&services] { services.program.endNow(); });
}
