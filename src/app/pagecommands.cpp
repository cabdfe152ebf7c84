// SPDX-FileCopyrightText: 2026 Ombrano developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "pagecommands.h"

#include "failure.h"
#include "services.h"
#include "webbrowser.h"
#include "windowregistry.h"

namespace {

struct PageCommand {
    ItemName item;
    int command;
    int option;
};

constexpr PageCommand pageCommands[] = {
    {ItemNames::open2, olecmd::Open, olecmd::PromptUser}, {ItemNames::setup, olecmd::PageSetup, olecmd::Default},
    {ItemNames::savep, olecmd::Save, olecmd::Default},    {ItemNames::saveas, olecmd::SaveAs, olecmd::Default},
    {ItemNames::print, olecmd::Print, olecmd::Default},   {ItemNames::props, olecmd::Properties, olecmd::Default},
    {ItemNames::cut, olecmd::Cut, olecmd::Default},       {ItemNames::copy, olecmd::Copy, olecmd::Default},
    {ItemNames::colar, olecmd::Paste, olecmd::Default},   {ItemNames::selectall, olecmd::SelectAll, olecmd::Default},
};

// Nothing is reported, and the command is sent even when the focus could
// not be given.
void pageCommand(Services &services, int command, int option)
{
    resumeNext({
        [&] { services.windows.defaultControl().SetFocus(); },
        [&] { services.windows.defaultControl().ExecWB(command, option); },
    });
}

} // namespace

void definePageCommands(Services &services)
{
    const struct {
        ItemName item;
        void (WebBrowser::*step)();
    } zoomCommands[] = {
        {ItemNames::zoomin, &WebBrowser::zoomIn},
        {ItemNames::zoomout, &WebBrowser::zoomOut},
        {ItemNames::zoomreset, &WebBrowser::zoomReset},
    };
    for (const auto &[item, step] : zoomCommands) {
        services.windows.defineCommand(
            item, [&services, step = step] { tryStep([&] { (services.windows.defaultControl().*step)(); }); });
    }

    for (const PageCommand &page : pageCommands) {
        const int command = page.command;
        const int option = page.option;
        services.windows.defineCommand(page.item,
                                       [&services, command, option] { pageCommand(services, command, option); });
    }
}
