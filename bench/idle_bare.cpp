// SPDX-FileCopyrightText: 2026 Ombrano developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The baseline for the idle measurement: bare web views on the same page,
// with a fresh profile; prints "ready" once every one has loaded it (or
// started loading it), idles for the given seconds and leaves. With
// --layout mdi the views are child windows of one multiple-document area in
// a main window, each of the size of the program's browser window and the
// first maximised, as the program's frame holds its browser windows; with --scale it prints the
// moment all are loaded and how the main window's resize and the area's
// cascade and tile settle, before "ready".
// Usage: bench_idle_bare [--views] VIEWS PAGE SECONDS [WIDTHxHEIGHT] [--loading] [--maximised]
//                        [--layout mdi] [--scale]
#include "benchargs.h"
#include "engineenvironment.h"
#include "qtwebbrowser.h"
#include "qtwebbrowserfactory.h"
#include "scalesteps.h"
#include "twips.h"

#include <QApplication>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTemporaryDir>
#include <QTimer>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineView>

#include <cstdio>
#include <memory>

int main(int argc, char **argv)
{
    // The same engine flags as the program, so that both run alike.
    prepareWebEngineEnvironment();
    QApplication app(argc, argv);
    const BenchArgs args = BenchArgs::parse(app.arguments());
    if (!args.valid) {
        std::fprintf(stderr, "usage: %s VIEWS PAGE SECONDS [WIDTHxHEIGHT] [--loading]\n", argv[0]);
        return 2;
    }

    QTemporaryDir scratch;
    QWebEngineProfile profile(QStringLiteral("bare"));
    profile.setPersistentStoragePath(scratch.filePath(QStringLiteral("profile")));
    std::vector<std::unique_ptr<QWebEngineView>> views;
    // With the multiple-document layout the area owns the views.
    std::unique_ptr<QMainWindow> frame;
    QMdiArea *area = nullptr;
    if (args.mdi) {
        frame = std::make_unique<QMainWindow>();
        area = new QMdiArea(frame.get());
        area->setOption(QMdiArea::DontMaximizeSubWindowOnActivation);
        frame->setCentralWidget(area);
        frame->resize(args.size);
        if (args.maximised)
            showMaximisedFromTheStart(frame.get());
        else
            frame->show();
    }
    int ready = 0;
    const auto oneReady = [&] {
        if (++ready != args.count)
            return;
        if (args.scale) {
            printLoadedMoment();
            scale::printStartCpu();
            scale::measureArrangements(frame ? static_cast<QWidget *>(frame.get()) : views.front().get(), area);
        }
        std::printf("ready\n");
        std::fflush(stdout);
        QTimer::singleShot(args.seconds * 1000, &app, [] { QCoreApplication::quit(); });
    };
    for (int i = 0; i < args.count; ++i) {
        auto view = std::make_unique<QWebEngineView>();
        view->setPage(new QWebEnginePage(&profile, view.get()));
        if (area) {
            // The size the program's browser window is made with.
            view->resize(twips::size(10020, 5130));
            QMdiSubWindow *sub = area->addSubWindow(view.get());
            sub->resize(view->size().grownBy(sub->contentsMargins()));
            // The first fills the area, as the program's first browser
            // window does; the others open above it.
            if (i == 0)
                sub->showMaximized();
            else
                sub->show();
        } else if (args.maximised) {
            view->resize(args.size);
            showMaximisedFromTheStart(view.get());
        } else {
            view->resize(args.size);
            view->show();
        }
        if (args.loading)
            QObject::connect(view->page(), &QWebEnginePage::loadStarted, &app, oneReady, Qt::SingleShotConnection);
        else
            QObject::connect(view->page(), &QWebEnginePage::loadFinished, &app, oneReady, Qt::SingleShotConnection);
        view->load(args.url());
        if (area)
            view.release();
        else
            views.push_back(std::move(view));
    }
    return app.exec();
}
