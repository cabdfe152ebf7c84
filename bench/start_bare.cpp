// SPDX-FileCopyrightText: 2026 Ombrano developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The baseline: a bare web view of the given size that loads the same
// welcome page, with a fresh profile, and leaves when it has loaded,
// saying when that was.
// Usage: bench_start_bare WIDTHxHEIGHT
#include "benchargs.h"
#include "engineenvironment.h"
#include "qtwebbrowser.h"
#include "qtwebbrowserfactory.h"
#include "starttimeline.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineView>

int main(int argc, char **argv)
{
    // The same engine flags as the program, so that both run alike.
    starttimeline::mark(QStringLiteral("main"));
    prepareWebEngineEnvironment();
    QApplication app(argc, argv);
    starttimeline::mark(QStringLiteral("application made"));
    // "maximised": the view opens maximised, as the program's frame does.
    const bool maximised = app.arguments().value(1) == QLatin1String("maximised");
    const QSize size = BenchArgs::parseSize(app.arguments().value(1));
    QTemporaryDir scratch;
    QWebEngineProfile profile(QStringLiteral("bare"));
    profile.setPersistentStoragePath(scratch.filePath(QStringLiteral("profile")));
    // Fresh as the program's: its cache lies in its fresh profile, and a
    // cache the bare view kept from one start to the next would favour it.
    profile.setCachePath(scratch.filePath(QStringLiteral("profile/Cache")));
    starttimeline::mark(QStringLiteral("services made"));
    QWebEngineView view;
    view.setPage(new QWebEnginePage(&profile, &view));
    starttimeline::watch(&view, QStringLiteral("web view"), true);
    QObject::connect(view.page(), &QWebEnginePage::loadStarted, &app,
                     [] { starttimeline::mark(QStringLiteral("page load started")); });
    QObject::connect(view.page(), &QWebEnginePage::urlChanged, &app,
                     [] { starttimeline::mark(QStringLiteral("page address changed")); });
    if (maximised) {
        showMaximisedFromTheStart(&view);
    } else {
        view.resize(size);
        view.show();
    }
    QObject::connect(view.page(), &QWebEnginePage::loadFinished, &app, [] {
        starttimeline::mark(QStringLiteral("page loaded"));
        printLoadedMoment();
        QCoreApplication::quit();
    });
    starttimeline::mark(QStringLiteral("page requested"));
    view.load(QUrl::fromLocalFile(QCoreApplication::applicationDirPath() + QStringLiteral("/SysFiles/Welcome.htm")));
    const int code = app.exec();
    view.setPage(nullptr);
    return code;
}
