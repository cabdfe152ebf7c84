// SPDX-FileCopyrightText: 2026 Ombrano developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The baseline for the idle measurement: bare web views on the same page,
// with a fresh profile; prints "ready" once every one has loaded it (or
// started loading it), idles for the given seconds and leaves.
// Usage: bench_idle_bare VIEWS PAGE SECONDS [WIDTHxHEIGHT] [--loading] [--maximised]
#include "benchargs.h"
#include "engineenvironment.h"
#include "qtwebbrowser.h"
#include "qtwebbrowserfactory.h"

#include <QApplication>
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
    int ready = 0;
    const auto oneReady = [&] {
        if (++ready != args.count)
            return;
        std::printf("ready\n");
        std::fflush(stdout);
        QTimer::singleShot(args.seconds * 1000, &app, [] { QCoreApplication::quit(); });
    };
    for (int i = 0; i < args.count; ++i) {
        auto view = std::make_unique<QWebEngineView>();
        view->setPage(new QWebEnginePage(&profile, view.get()));
        view->resize(args.size);
        if (args.maximised)
            showMaximisedFromTheStart(view.get());
        else
            view->show();
        if (args.loading)
            QObject::connect(view->page(), &QWebEnginePage::loadStarted, &app, oneReady, Qt::SingleShotConnection);
        else
            QObject::connect(view->page(), &QWebEnginePage::loadFinished, &app, oneReady, Qt::SingleShotConnection);
        view->load(args.url());
        views.push_back(std::move(view));
    }
    return app.exec();
}
