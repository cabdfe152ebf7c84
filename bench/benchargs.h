// SPDX-FileCopyrightText: 2026 Ombrano developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDateTime>
#include <QGuiApplication>
#include <QScreen>
#include <QSize>
#include <QStringList>
#include <QUrl>
#include <QWidget>

#include <cstdio>

// Prints "loaded MILLISECONDS" (the wall clock, since the epoch) the moment
// the start page has loaded, so that the caller can tell the start from the
// time the program takes to leave afterwards.
inline void printLoadedMoment()
{
    std::printf("loaded %lld\n", static_cast<long long>(QDateTime::currentMSecsSinceEpoch()));
    std::fflush(stdout);
}

// Shows the window maximised, taking the whole screen from its first showing
// as the program's frame and a browser a user starts do; without a size of
// its own a bare view would load its page at 0 x 0 and draw nothing until
// the window manager had maximised it.
inline void showMaximisedFromTheStart(QWidget *window)
{
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        window->setGeometry(screen->availableGeometry());
    window->showMaximized();
}

// The arguments the idle measurements share:
//   COUNT PAGE SECONDS [WIDTHxHEIGHT] [--loading] [--clock] [--maximised]
//   [--layout mdi] [--scale]
// or, with the count named: --views COUNT PAGE SECONDS [...].
// PAGE is a local file or an address; the program is to print "ready" when
// every window has loaded it (with --loading: started loading it), then
// idle for SECONDS and leave. The windows open at WIDTHxHEIGHT. With
// --layout mdi the bare views are child windows of one multiple-document
// area in a main window, as the program's are; with --scale the program
// prints the moment all are loaded and how its windows' arrangements
// settle before it prints "ready".
struct BenchArgs {
    int count = 1;
    QString page;
    int seconds = 0;
    QSize size {1280, 900};
    bool loading = false;
    bool clock = false;
    bool maximised = false;
    bool mdi = false;
    bool scale = false;
    bool valid = false;

    QUrl url() const { return page.contains(QLatin1String("://")) ? QUrl(page) : QUrl::fromLocalFile(page); }

    // "WIDTHxHEIGHT"; 1280 x 900 when not given or not readable.
    static QSize parseSize(const QString &text)
    {
        const QStringList parts = text.split(QLatin1Char('x'));
        const QSize size = parts.size() == 2 ? QSize(parts[0].toInt(), parts[1].toInt()) : QSize();
        return size.isValid() && !size.isEmpty() ? size : QSize(1280, 900);
    }

    static BenchArgs parse(const QStringList &arguments)
    {
        BenchArgs args;
        QStringList plain;
        int views = 0;
        const QStringList given = arguments.mid(1);
        for (qsizetype i = 0; i < given.size(); ++i) {
            const QString &argument = given[i];
            if (argument == QLatin1String("--views") && i + 1 < given.size())
                views = given[++i].toInt();
            else if (argument == QLatin1String("--layout") && i + 1 < given.size())
                args.mdi = given[++i] == QLatin1String("mdi");
            else if (argument == QLatin1String("--scale"))
                args.scale = true;
            else if (argument == QLatin1String("--loading"))
                args.loading = true;
            else if (argument == QLatin1String("--clock"))
                args.clock = true;
            else if (argument == QLatin1String("--maximised"))
                args.maximised = true;
            else
                plain << argument;
        }
        if (views > 0)
            plain.prepend(QString::number(views));
        if (plain.size() < 3)
            return args;
        args.count = plain[0].toInt();
        args.page = plain[1];
        args.seconds = plain[2].toInt();
        if (plain.size() > 3)
            args.size = parseSize(plain[3]);
        args.valid = args.count > 0 && args.seconds > 0;
        return args;
    }
};
