// SPDX-FileCopyrightText: 2026 Ombrano developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Starts Ombrano as its main does, with a fresh settings store, profile and
// program folder, and a page served from 127.0.0.1 that opens WINDOWS
// windows by script. Their address is on the blocker's white list, so each
// tick visits them all and closes none. Prints the median time of 20 ticks
// on the user-interface thread beside the median time of one empty turn of
// the event loop measured in the same run (a tick skips the windows still
// answering the one before, so most of these ask few), then the whole of
// a tick that asks them all: its own time and the user-interface thread's
// time until every answer is handled ("settled tick WINDOWS WALL-MS CPU-MS",
// medians of 9), then the time of the one tick that closes them all once
// the white list is emptied.
// Usage: bench_popups [WINDOWS]
#include "application.h"
#include "beat.h"
#include "form8.h"
#include "frmbrowser.h"
#include "imagebutton.h"
#include "ombrano.h"
#include "programservices.h"
#include "engineenvironment.h"
#include "qtwebbrowser.h"
#include "qtwebbrowserfactory.h"
#include "scalesteps.h"
#include "settingsstore.h"
#include "textcodec.h"
#include "webbrowser.h"
#include "whitelist.h"

#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QHttpServer>
#include <QHttpServerResponse>
#include <QListWidget>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>

namespace {

constexpr int samples = 20;

double medianMs(QList<qint64> nanoseconds)
{
    std::sort(nanoseconds.begin(), nanoseconds.end());
    const qsizetype n = nanoseconds.size();
    const double middle = n % 2 ? nanoseconds[n / 2] : (nanoseconds[n / 2 - 1] + nanoseconds[n / 2]) / 2.0;
    return middle / 1e6;
}

// Runs the event loop until the condition holds or the time is up.
bool waitFor(const std::function<bool()> &condition, int ms)
{
    const QDeadlineTimer deadline(ms);
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    }
    return true;
}

// From posting an event with nothing else of ours to do until it runs.
qint64 emptyTurn()
{
    QEventLoop loop;
    QElapsedTimer clock;
    qint64 elapsed = 0;
    clock.start();
    QTimer::singleShot(0, &loop, [&] {
        elapsed = clock.nsecsElapsed();
        loop.quit();
    });
    loop.exec();
    return elapsed;
}

qint64 timedTick(Form8 *blocker)
{
    QElapsedTimer clock;
    clock.start();
    emit blocker->Timer1->timeout();
    return clock.nsecsElapsed();
}

int engineWindows(OpenBrowsers &open, const QString &address)
{
    int found = 0;
    for (WebBrowser *browser : open.list())
        found += browser->objectName() == QLatin1String("engineWindow") && browser->LocationURL() == address;
    return found;
}

} // namespace

int main(int argc, char **argv)
{
    prepareWebEngineEnvironment();
    Application app(argc, argv);
    const int windows = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 50;

    QHttpServer server;
    const QByteArray opener = "<html><head><title>Abre</title></head><body><script>for (var i = 0; i < "
        + QByteArray::number(windows) + "; ++i) window.open('/popup.html', 'w' + i);</script></body></html>";
    server.route("/opens.html", [opener] { return QHttpServerResponse("text/html", opener); });
    server.route("/popup.html", [] {
        return QHttpServerResponse("text/html", "<html><head><title>Anuncio</title></head><body>a</body></html>");
    });
    const quint16 port = server.listen(QHostAddress::LocalHost, 0);
    const QString base = QStringLiteral("http://127.0.0.1:%1").arg(port);
    const QString popUp = base + QStringLiteral("/popup.html");

    QTemporaryDir scratch;
    ProgramServices real({scratch.filePath(QStringLiteral("settings.sqlite")),
                          scratch.filePath(QStringLiteral("profile")), scratch.path(),
                          scratch.filePath(QStringLiteral("data"))});
    Services &services = real.services();
    services.settings.write(QStringLiteral("Zevadori Reduzud"), QStringLiteral("HomePage0"),
                            QStringLiteral("Home Page"), QStringLiteral("about:blank"));
    whitelist::write(whitelist::path(services.programFolder), {popUp});
    startOmbrano(services);

    auto *browser = services.windows.get<frmBrowser>(WindowNames::frmBrowser);
    browser->brwWebBrowser->Navigate(base + QStringLiteral("/opens.html"));
    if (!waitFor([&] { return engineWindows(services.openBrowsers, popUp) == windows; }, 60000)) {
        std::fprintf(stderr, "only %d of %d windows opened\n", engineWindows(services.openBrowsers, popUp), windows);
        return 1;
    }

    auto *blocker = qobject_cast<Form8 *>(services.windows.show(WindowNames::Form8));
    std::printf("deactivated: Timer1 %s\n", blocker->Timer1->isActive() ? "runs" : "does not run");
    emit blocker->Image1->clicked();
    // Only the measured ticks run.
    blocker->Timer1->stop();

    QList<qint64> ticks, turns;
    for (int i = 0; i < samples; ++i) {
        turns.append(emptyTurn());
        ticks.append(timedTick(blocker));
        QCoreApplication::processEvents();
    }
    const int left = engineWindows(services.openBrowsers, popUp);
    std::printf("tick over %d windows (none closed, %d still open): median %.3f ms of %d;"
                " one empty event-loop turn: median %.3f ms\n",
                int(services.openBrowsers.list().size()), left, medianMs(ticks), samples, medianMs(turns));

    const scale::Settled tick = scale::medianSettled([&] { emit blocker->Timer1->timeout(); });
    std::printf("settled tick %d %.3f %.3f\n", int(services.openBrowsers.list().size()), tick.wallMs, tick.cpuMs);

    blocker->lstWhiteList->clear();
    const qint64 closing = timedTick(blocker);
    waitFor([&] { return engineWindows(services.openBrowsers, popUp) == 0; }, 10000);
    std::printf("tick closing all %d: %.3f ms; %d left open, %d blocked address(es) listed\n", windows, closing / 1e6,
                engineWindows(services.openBrowsers, popUp), int(blocker->lstBlockedUrls->count()));
    return 0;
}
