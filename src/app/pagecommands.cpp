// SPDX-FileCopyrightText: 2026 Ombrano developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "pagecommands.h"

#include "failure.h"
#include "services.h"
#include "webbrowser.h"
#include "windowregistry.h"

namespace {

struct PageCommand {
    const char *item;
    int command;
    int option;
};

constexpr PageCommand pageCommands[] = {
    {"open2", olecmd::Open, olecmd::PromptUser}, {"setup", olecmd::PageSetup, olecmd::Default},
    {"savep", olecmd::Save, olecmd::Default},    {"saveas", olecmd::SaveAs, olecmd::Default},
    {"print", olecmd::Print, olecmd::Default},   {"props", olecmd::Properties, olecmd::Default},
    {"cut", olecmd::Cut, olecmd::Default},       {"copy", olecmd::Copy, olecmd::Default},
    {"colar", olecmd::Paste, olecmd::Default},   {"selectall", olecmd::SelectAll, olecmd::Default},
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
        const char *item;
        void (WebBrowser::*step)();
    } zoomCommands[] = {
        {"zoomin", &WebBrowser::zoomIn},
        {"zoomout", &WebBrowser::zoomOut},
        {"zoomreset", &WebBrowser::zoomReset},
    };
    for (const auto &[item, step] : zoomCommands) {
        services.windows.defineCommand(QString::fromLatin1(item), [&services, step = step] {
            tryStep([&] { (services.windows.defaultControl().*step)(); });
        });
    }

    for (const PageCommand &page : pageCommands) {
        const int command = page.command;
        const int option = page.option;
        services.windows.defineCommand(QString::fromLatin1(page.item),
                                       [&services, command, option] { pageCommand(services, command, option); });
    }
}
