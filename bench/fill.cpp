// SPDX-FileCopyrightText: 2026 Ombrano developers
// SPDX-License-Identifier: GPL-3.0-or-later
// "Preencher" on a page of 1,000 fields served from 127.0.0.1, in the
// program with its real services: the time from the command to the values
// being in the page, beside, in the same run, the per-name setter (one round
// trip per keyword) and one bare round trip to the page. Prints medians in
// milliseconds. Usage: bench_fill [RUNS]
#include "application.h"
#include "formprofile.h"
#include "frmbrowser.h"
#include "ombrano.h"
#include "programservices.h"
#include "userfolders.h"
#include "engineenvironment.h"
#include "qtwebbrowser.h"
#include "qtwebbrowserfactory.h"
#include "settingsstore.h"
#include "webbrowser.h"

#include <QElapsedTimer>
#include <QHttpServer>
#include <QHttpServerResponse>
#include <QTemporaryDir>
#include <QWebEnginePage>

#include <algorithm>
#include <cstdio>
#include <functional>

namespace {

constexpr int fieldCount = 1000;

bool waitFor(const std::function<bool()> &condition, int milliseconds = 30000)
{
    QElapsedTimer clock;
    clock.start();
    while (!condition()) {
        if (clock.elapsed() > milliseconds)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return true;
}

QVariant evaluate(QWebEnginePage *page, const QString &script)
{
    QVariant result;
    bool done = false;
    page->runJavaScript(script, [&](const QVariant &value) {
        result = value;
        done = true;
    });
    waitFor([&done] { return done; });
    return result;
}

double median(QList<double> times)
{
    std::sort(times.begin(), times.end());
    return times.size() % 2 ? times[times.size() / 2] : (times[times.size() / 2 - 1] + times[times.size() / 2]) / 2;
}

double millisecondsOf(const std::function<void()> &work)
{
    QElapsedTimer clock;
    clock.start();
    work();
    return clock.nsecsElapsed() / 1e6;
}

} // namespace

int main(int argc, char **argv)
{
    prepareWebEngineEnvironment();
    Application app(argc, argv);
    const int runs = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 30;

    QTemporaryDir scratch;
    ProgramServices real({scratch.filePath(QStringLiteral("settings.sqlite")),
                          scratch.filePath(QStringLiteral("profile")), executableFolder(),
                          scratch.filePath(QStringLiteral("data"))});
    Services &services = real.services();
    const QStringList keys = formprofile::keys();
    for (const QString &key : keys)
        services.settings.write(formprofile::application(), formprofile::section(), key,
                                key + QStringLiteral(" da Ana"));
    const auto table = formprofile::fillTable(services.settings);

    // The 44 keywords name fields among the thousand, spread over the page.
    QByteArray page = "<!DOCTYPE html><html><head><meta charset=\"utf-8\"><title>Mil</title></head><body><form>";
    const int spacing = fieldCount / int(table.size());
    for (int i = 0; i < fieldCount; ++i) {
        const bool keyword = i % spacing == 0 && i / spacing < table.size();
        const QString name = keyword ? table[i / spacing].first : QStringLiteral("campo%1").arg(i);
        page += "<input class=\"f\" name=\"" + name.toHtmlEscaped().toUtf8() + "\">\n";
    }
    page += "</form></body></html>";
    QHttpServer http;
    http.route("/mil.html", [&page] { return QHttpServerResponse("text/html", page); });
    const quint16 port = http.listen(QHostAddress::LocalHost, 0);

    startOmbrano(services);
    auto *browser = services.windows.get<frmBrowser>(WindowNames::frmBrowser);
    WebBrowser *control = browser->brwWebBrowser;
    waitFor([control] { return !control->Busy(); });
    control->Navigate(QStringLiteral("http://127.0.0.1:%1/mil.html").arg(port));
    if (!waitFor([control] { return control->LocationName() == QLatin1String("Mil") && !control->Busy(); })) {
        std::fprintf(stderr, "the page did not load\n");
        return 1;
    }
    QWebEnginePage *webPage = static_cast<QtWebBrowser *>(control)->page();
    const QString clear = QStringLiteral("document.querySelectorAll('.f').forEach(function (f) { f.value = ''; })");
    const QString filled = QStringLiteral("Array.from(document.querySelectorAll('.f')).filter(function (f) "
                                          "{ return f.value !== ''; }).length");
    const int expected = int(table.size());

    QList<double> command, perName, roundTrip;
    for (int run = 0; run < runs + 1; ++run) {
        evaluate(webPage, clear);
        // Each measure ends when a script sent after the work has answered:
        // the page runs scripts in the order they come, so the values are in.
        const double ms = millisecondsOf([&] {
            services.windows.runCommand(ItemNames::fieldprench);
            evaluate(webPage, QStringLiteral("1"));
        });
        if (evaluate(webPage, filled).toInt() != expected) {
            std::fprintf(stderr, "Preencher did not fill the %d fields\n", expected);
            return 1;
        }
        evaluate(webPage, clear);
        const double perNameMs = millisecondsOf([&] {
            QObject asker;
            for (const auto &[name, text] : table)
                control->Document().setAllValue(name, text, &asker, [](const DocumentAnswer<bool> &) {});
            evaluate(webPage, QStringLiteral("1"));
        });
        // One script sent to the page and its answer back: the least any
        // command that reaches into the page can cost.
        const double roundTripMs = millisecondsOf([&] { evaluate(webPage, QStringLiteral("1")); });
        // The first run warms the page up.
        if (run > 0) {
            command << ms;
            perName << perNameMs;
            roundTrip << roundTripMs;
        }
    }
    std::printf("  Preencher (44 keywords, one call): median %.2f ms over %d runs\n", median(command), runs);
    std::printf("  per-name setter, 44 calls:         median %.2f ms\n", median(perName));
    std::printf("  one bare round trip to the page:   median %.2f ms\n", median(roundTrip));
    return 0;
}
