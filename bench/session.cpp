// SPDX-FileCopyrightText: 2026 Ombrano developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Starts Ombrano as its main does, with a fresh settings store, profile and
// program folder, and opens WINDOWS browser windows, each through three
// pages served from 127.0.0.1. Prints the median time of one session write
// on the user-interface thread (gathering and encoding the windows' lists,
// handing them to the store) and then on the store's own thread (to the
// disk), beside one empty event-loop turn. Then starts again on the same folder as after a crash, answers
// "Sim", and prints the time from the answer to the last page loaded beside
// the time the same windows take when opened afresh on their addresses.
// Usage: bench_session [WINDOWS]
#include "session.h"
#include "application.h"
#include "engineenvironment.h"
#include "filesessionstore.h"
#include "frmbrowser.h"
#include "mdiform1.h"
#include "ombrano.h"
#include "programservices.h"
#include "sessionrecord.h"
#include "sessionstore.h"
#include "webbrowser.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QHttpServer>
#include <QHttpServerResponse>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>
#include <QTimerEvent>

#include <algorithm>
#include <cstdio>

namespace {

// Twenty rounds of the write measurement; with an even count medianMs averages the two middle
// values.
constexpr int samples = 20;

// Takes the list by value, so sorting leaves the caller's list alone, and needs at least one
// value; the result is in milliseconds.
double medianMs(QList<qint64> nanoseconds)
{
    std::sort(nanoseconds.begin(), nanoseconds.end());
    const qsizetype n = nanoseconds.size();
    // An odd count takes the middle value, an even count averages the two middle ones: with 20
    // values, (v[9] + v[10]) / 2.0; with 5, v[2].
    const double middle = n % 2 ? nanoseconds[n / 2] : (nanoseconds[n / 2 - 1] + nanoseconds[n / 2]) / 2.0;
    return middle / 1e6;
}

// Polls the condition and runs pending events between checks, so pages load and timers fire
// meanwhile; false once ms have passed with the condition still false. The condition is checked
// before the deadline, so one already true returns true even with ms 0.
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

// Time from entering a nested event loop to a zero-delay timer firing in it, which is one pass of
// the loop with nothing else to do; the printout divides the write time by it.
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

// Settings store, profile and data folder all lie in the scratch folder, which is also the program
// folder; both starts get the same places, so the second finds what the first left behind.
ProgramServices::Places places(const QTemporaryDir &scratch)
{
    return {scratch.filePath(QStringLiteral("settings.sqlite")), scratch.filePath(QStringLiteral("profile")),
            scratch.path(), scratch.filePath(QStringLiteral("data"))};
}

// Child windows of the frame that hold a browser, in creation order, so index i names the same
// window from one call to the next; other child windows are skipped. The frame must already exist.
QList<frmBrowser *> browsers(Services &services)
{
    QList<frmBrowser *> windows;
    auto *frame = qobject_cast<MDIForm1 *>(services.windows.find(WindowNames::MDIForm1));
    for (QMdiSubWindow *sub : frame->clientArea()->subWindowList(QMdiArea::CreationOrder)) {
        if (auto *browser = qobject_cast<frmBrowser *>(sub->widget()))
            windows.append(browser);
    }
    return windows;
}

// True only when exactly `windows` browser windows exist and each is idle with a title starting
// with `title`; the title tells a served page from the blank home page.
bool allLoaded(Services &services, int windows, const QString &title)
{
    const QList<frmBrowser *> open = browsers(services);
    return open.size() == windows && std::all_of(open.cbegin(), open.cend(), [&](frmBrowser *window) {
               return !window->brwWebBrowser->Busy() && window->brwWebBrowser->LocationName().startsWith(title);
           });
}

SessionKeeper *keeper(Services &services)
{
    return services.windows.findChild<SessionKeeper *>(QStringLiteral("sessionKeeper"));
}

// timerId() is -1 until the timer runs, so it is started first; the timer event sent straight to
// it makes the write run now and synchronously, and the clock covers only the user-interface
// thread's part.
qint64 timedWrite(QTimer *write)
{
    write->start();
    QTimerEvent tick(write->timerId());
    QElapsedTimer clock;
    clock.start();
    QCoreApplication::sendEvent(write, &tick);
    return clock.nsecsElapsed();
}

// A blank home page makes the first window open on about:blank, which allLoaded's title check does
// not count as loaded.
void startProgram(Services &services)
{
    services.settings.write(QStringLiteral("Zevadori Reduzud"), QStringLiteral("HomePage0"),
                            QStringLiteral("Home Page"), QStringLiteral("about:blank"));
    startOmbrano(services);
}

} // namespace

int main(int argc, char **argv)
{
    prepareWebEngineEnvironment();
    Application app(argc, argv);
    // Twenty windows when no argument is given; a non-numeric argument gives 0.
    const int windows = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 20;

    QHttpServer server;
    // /WINDOW/STEP.html answers a page whose title carries both numbers, e.g. /3/2.html is titled
    // "Janela 3 passo 2".
    server.route("/<arg>/<arg>.html", [](int window, int step) {
        return QHttpServerResponse("text/html",
                                   QStringLiteral("<html><head><title>Janela %1 passo %2</title></head>"
                                                  "<body><form><input name=q value=\"texto %1\"></form>"
                                                  "</body></html>")
                                       .arg(window)
                                       .arg(step)
                                       .toUtf8());
    });
    // Port 0 lets the system choose a free port, which the address builder then uses.
    const quint16 port = server.listen(QHostAddress::LocalHost, 0);
    const auto address = [port](int window, int step) {
        return QStringLiteral("http://127.0.0.1:%1/%2/%3.html").arg(port).arg(window).arg(step);
    };

    QTemporaryDir scratch;
    {
        // The first program lives only in this block; its services are torn down at the block's
        // end without a quit.
        ProgramServices real(places(scratch));
        Services &services = real.services();
        startProgram(services);
        if (!waitFor([&] { return !browsers(services).isEmpty(); }, 30000))
            return 1;
        // Starts at 1: startProgram has already opened one browser window.
        for (int i = 1; i < windows; ++i)
            services.windows.createInstance(WindowNames::frmBrowser);
        // Every window goes through three pages, all of them loaded before the next step, so each
        // has a back list for the session to hold.
        for (int step = 1; step <= 3; ++step) {
            const QList<frmBrowser *> open = browsers(services);
            for (int i = 0; i < open.size(); ++i)
                open.at(i)->brwWebBrowser->Navigate(address(i, step));
            if (!waitFor([&] { return allLoaded(services, windows, QStringLiteral("Janela")); }, 120000)) {
                std::fprintf(stderr, "the windows did not load step %d\n", step);
                return 1;
            }
        }
        QTimer *write = keeper(services)->findChild<QTimer *>(QStringLiteral("sessionWrite"));
        // A reference dynamic_cast throws std::bad_cast if the store is of another type.
        auto &store = dynamic_cast<FileSessionStore &>(services.session);
        QList<qint64> writes, gathers, disk, turns;
        // Each round flushes, times an empty turn and then the write's user-interface part, times
        // the flush that follows as the disk part, and finally times gathering and encoding alone.
        for (int i = 0; i < samples; ++i) {
            store.flush();
            turns.append(emptyTurn());
            writes.append(timedWrite(write));
            QElapsedTimer clock;
            clock.start();
            store.flush();
            disk.append(clock.nsecsElapsed());
            clock.restart();
            sessionrecord::encode(keeper(services)->current());
            gathers.append(clock.nsecsElapsed());
        }
        // The bytes reported are the stored session read back.
        const qsizetype size = services.session.read().size();
        std::printf("session write with %d windows (%lld bytes), on the user-interface thread: median %.3f ms of %d"
                    " (gathering and encoding the windows' lists, measured apart: %.3f ms);"
                    " then on the store's thread, to the disk: median %.3f ms;"
                    " one empty event-loop turn: median %.3f ms; ratio of the user-interface part to it %.0f\n",
                    windows, qlonglong(size), medianMs(writes), samples, medianMs(gathers), medianMs(disk),
                    medianMs(turns), medianMs(writes) / medianMs(turns));
        // Stopped so the started write timer does not fire again before the services go.
        write->stop();
        // Ends without the program's own quit, as a crash does.
    }

    // The same places as the first start, so this start finds the session the first one left.
    ProgramServices real(places(scratch));
    Services &services = real.services();
    startProgram(services);
    QMessageBox *question = nullptr;
    // Keeps the last visible message box among the top-level windows: the question asked after the
    // crash.
    if (!waitFor(
            [&] {
                for (QWidget *widget : QApplication::topLevelWidgets()) {
                    if (auto *box = qobject_cast<QMessageBox *>(widget); box && box->isVisible())
                        question = box;
                }
                return question != nullptr;
            },
            30000)) {
        std::fprintf(stderr, "no question after the crash\n");
        return 1;
    }
    QElapsedTimer clock;
    clock.start();
    // The clock starts just before the answer, so the figure covers the whole restore.
    question->button(QMessageBox::Yes)->click();
    if (!waitFor([&] { return allLoaded(services, windows, QStringLiteral("Janela")); }, 120000)) {
        std::fprintf(stderr, "the restored windows did not load\n");
        return 1;
    }
    const qint64 restored = clock.nsecsElapsed();

    // The same windows opened afresh on their addresses, as "Nova" and
    // typing the address would, for comparison.
    clock.restart();
    for (int i = 0; i < windows; ++i) {
        auto *window = qobject_cast<frmBrowser *>(services.windows.createInstance(WindowNames::frmBrowser));
        // The route ignores the query, so the title is the same as for the restored window.
        window->brwWebBrowser->Navigate(address(i, 3) + QStringLiteral("?afresh"));
    }
    // The restored windows stay open, so twice as many must now be loaded.
    if (!waitFor([&] { return allLoaded(services, 2 * windows, QStringLiteral("Janela")); }, 120000)) {
        std::fprintf(stderr, "the fresh windows did not load\n");
        return 1;
    }
    const qint64 afresh = clock.nsecsElapsed();
    // The ratio is restored over afresh: for example, 1500 ms against 1000 ms prints 1.50.
    std::printf("restore of %d windows, from \"Sim\" to the last page loaded: %.1f ms;"
                " the same opened afresh on their addresses: %.1f ms; ratio %.2f\n",
                windows, restored / 1e6, afresh / 1e6, double(restored) / double(afresh));
    return 0;
}
