// SPDX-FileCopyrightText: 2026 Ombrano developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ombrano.h"

#include "appwindows.h"
#include "defaultbrowser.h"
#include "launcherwindows.h"
#include "mdiform1.h"
#include "services.h"
#include "updatewindows.h"
#include "windowregistry.h"

void defineWindows(Services &services)
{
    defineAppWindows(services);
    defineBrowserWindows(services);
    defineLauncherWindows(services);
    defineUpdateWindows(services);
}

MDIForm1 *startOmbrano(Services &services)
{
    defineWindows(services);
    return services.windows.get<MDIForm1>(QStringLiteral("MDIForm1"));
}
