// SPDX-FileCopyrightText: 2026 Ombrano developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ombrano.h"

#include "appwindows.h"
#include "defaultbrowser.h"
#include "mdiform1.h"
#include "personalwindows.h"
#include "services.h"
#include "windowregistry.h"

void defineWindows(Services &services)
{
    defineAppWindows(services);
    defineBrowserWindows(services);
    definePersonalWindows(services);
}

MDIForm1 *startOmbrano(Services &services)
{
    defineWindows(services);
    return services.windows.get<MDIForm1>(QStringLiteral("MDIForm1"));
}
