// SPDX-FileCopyrightText: 2026 Ombrano developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Starts Ombrano as its main does, with a fresh settings store and profile,
// its frame at the given size, and leaves as soon as the welcome page has
// loaded in the default browser window, saying when that was. The caller
// times the whole process as well.
// With --frame-size it prints instead the size the frame takes on its own
// here ("WIDTHxHEIGHT") and leaves.
// Usage: bench_start_ombrano WIDTHxHEIGHT | --frame-size
#include "application.h"
#include "benchargs.h"
#include "frmbrowser.h"
#include "mdiform1.h"
#include "ombrano.h"
#include "product.h"
#include "programservices.h"
#include "userfolders.h"
#include "engineenvironment.h"
#include "qtwebbrowser.h"
#include "qtwebbrowserfactory.h"
#include "starttimeline.h"
#include "webbrowser.h"
#include "windowregistry.h"

#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>

int main(int argc, char **argv)
{
    starttimeline::mark(QStringLiteral("main"));
    prepareWebEngineEnvironment();
    Application app(argc, argv);
    starttimeline::mark(QStringLiteral("application made"));
    QTemporaryDir scratch;
    ProgramServices real({scratch.filePath(QStringLiteral("settings.sqlite")),
                          scratch.filePath(QStringLiteral("profile")), executableFolder(),
                          scratch.filePath(QStringLiteral("data")), pictureCacheFolder()});
    starttimeline::mark(QStringLiteral("services made"));
    const bool frameSize = app.arguments().value(1) == QLatin1String("--frame-size");
    // The frame takes the given size before it is first shown, as the bare
    // view does: sized only afterwards, it would be laid out and drawn twice,
    // a cost of this harness that the program started by a user, which the
    // window manager maximises, does not have here.
    const QSize size = BenchArgs::parseSize(app.arguments().value(1));
    if (!frameSize) {
        QObject::connect(&real.services().windows, &WindowRegistry::windowCreated, &app,
                         [size](const QString &name, QWidget *window) {
                             if (name == QLatin1String("MDIForm1"))
                                 window->resize(size);
                         });
    }
    // The buttons' pictures kept where the program keeps them, and read
    // while the services were made, as the program does.
    MDIForm1 *frame =
        startOmbrano(real.services(), {.pictureFolder = pictureCacheFolder(), .pictures = real.firstPictures()});
    if (frameSize) {
        QTimer::singleShot(1000, &app, [frame] {
            std::printf("%dx%d\n", frame->width(), frame->height());
            std::fflush(stdout);
            QCoreApplication::quit();
        });
        return app.exec();
    }
    frame->setWindowState(Qt::WindowNoState);
    frame->resize(size);
    auto *browser = real.services().windows.get<frmBrowser>(WindowNames::frmBrowser);
    QObject::connect(browser->brwWebBrowser, &WebBrowser::DownloadComplete, &app, [browser] {
        if (browser->brwWebBrowser->LocationURL().endsWith(product::welcomePage())) {
            printLoadedMoment();
            QCoreApplication::quit();
        }
    });
    return app.exec();
}
