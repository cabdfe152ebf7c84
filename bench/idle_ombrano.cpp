// SPDX-FileCopyrightText: 2026 Ombrano developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Starts Ombrano as its main does, with a fresh settings store and profile
// and the given page as the home page, opens browser windows until there
// are as many as asked, prints "ready" once every one has loaded the page
// (with --loading: once every one is loading it), then idles for the given
// seconds and leaves. The frame opens at WIDTHxHEIGHT, as the bare views do;
// with --clock the date and time window is open too. The caller measures it.
// Usage: bench_idle_ombrano WINDOWS PAGE SECONDS [WIDTHxHEIGHT] [--loading] [--clock]
#include "application.h"
#include "benchargs.h"
#include "frmbrowser.h"
#include "mdiform1.h"
#include "ombrano.h"
#include "programservices.h"
#include "userfolders.h"
#include "engineenvironment.h"
#include "qtwebbrowser.h"
#include "qtwebbrowserfactory.h"
#include "settingsstore.h"
#include "webbrowser.h"

#include <QAction>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>

int main(int argc, char **argv)
{
    prepareWebEngineEnvironment();
    Application app(argc, argv);
    const BenchArgs args = BenchArgs::parse(app.arguments());
    if (!args.valid) {
        std::fprintf(stderr, "usage: %s WINDOWS PAGE SECONDS [WIDTHxHEIGHT] [--loading] [--clock]\n", argv[0]);
        return 2;
    }

    QTemporaryDir scratch;
    ProgramServices real({scratch.filePath(QStringLiteral("settings.sqlite")),
                          scratch.filePath(QStringLiteral("profile")), executableFolder(),
                          scratch.filePath(QStringLiteral("data"))});
    Services &services = real.services();
    services.settings.write(QStringLiteral("Zevadori Reduzud"), QStringLiteral("HomePage0"),
                            QStringLiteral("Home Page"), args.page);
    MDIForm1 *frame = startOmbrano(services);
    frame->setWindowState(Qt::WindowNoState);
    frame->resize(args.size);

    QList<frmBrowser *> browsers {services.windows.get<frmBrowser>(WindowNames::frmBrowser)};
    for (int i = 1; i < args.count; ++i)
        browsers << qobject_cast<frmBrowser *>(services.windows.createInstance(WindowNames::frmBrowser));
    if (args.clock)
        frame->item(QStringLiteral("day"))->trigger();

    const QString name = args.url().fileName();
    const auto isReady = [&](WebBrowser *control) {
        if (args.loading)
            return control->Busy();
        return !control->Busy() && QUrl(control->LocationURL()).fileName() == name;
    };
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &app, [&] {
        for (frmBrowser *browser : std::as_const(browsers)) {
            if (!isReady(browser->brwWebBrowser))
                return;
        }
        poll.stop();
        std::printf("ready\n");
        std::fflush(stdout);
        QTimer::singleShot(args.seconds * 1000, &app, [] { QCoreApplication::quit(); });
    });
    poll.start(200);
    return app.exec();
}
