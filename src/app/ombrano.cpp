// SPDX-FileCopyrightText: 2026 Ombrano developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ombrano.h"

#include "appwindows.h"
#include "defaultbrowser.h"
#include "errorreporter.h"
#include "frmbrowser.h"
#include "mdiform1.h"
#include "services.h"
#include "webbrowser.h"
#include "windowregistry.h"

void defineWindows(Services &services)
{
    defineAppWindows(services);
    defineBrowserWindows(services);
}

MDIForm1 *startOmbrano(Services &services, const QStringList &notices)
{
    defineWindows(services);
    auto *frame = services.windows.get<MDIForm1>(QStringLiteral("MDIForm1"));
    if (notices.isEmpty())
        return frame;
    // Told once the start page is in: the page's completion brings its
    // window to the front, which would hide the error list shown earlier.
    const auto tell = [&services, notices] {
        for (const QString &notice : notices)
            services.errors.report(notice);
    };
    if (frmBrowser *browser = existingDefaultBrowser(services.windows))
        QObject::connect(browser->brwWebBrowser, &WebBrowser::DownloadComplete, frame, tell,
                         Qt::SingleShotConnection);
    else
        tell();
    return frame;
}
