// SPDX-FileCopyrightText: 2026 Ombrano developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QMdiArea>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <functional>
#include <vector>

// What the scale measurements of the program and the bare program share:
// the time an action on many windows takes to settle, on the wall clock and
// on the GUI thread's own processor time.
namespace scale {

// Processor time the calling thread has used, in nanoseconds.
inline qint64 threadNanos()
{
    timespec now {};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return qint64(now.tv_sec) * 1000000000 + now.tv_nsec;
}

struct Settled {
    double wallMs = 0; // from the action to the last work before the quiet
    double cpuMs = 0;  // the GUI thread's processor time meanwhile
};

// Runs the action, then the event loop until the GUI thread has had nothing
// to do for quietMs: the layouts, paints and the pages' new frames the
// action caused are then done. The wall figure ends where the last work
// ended, not at the end of the quiet.
inline Settled settle(const std::function<void()> &action, int quietMs = 300)
{
    QEventLoop loop;
    QTimer quiet;
    quiet.setSingleShot(true);
    quiet.setInterval(quietMs);
    QObject::connect(&quiet, &QTimer::timeout, &loop, &QEventLoop::quit);
    QElapsedTimer clock;
    qint64 lastWork = 0;
    bool done = false;
    // Each time the thread is about to sleep, its work so far is done; the
    // quiet starts again from there.
    auto *dispatcher = QAbstractEventDispatcher::instance();
    const QMetaObject::Connection watch
        = QObject::connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, &loop, [&] {
              if (done)
                  return;
              lastWork = clock.nsecsElapsed();
              quiet.start();
          });
    QObject::connect(&quiet, &QTimer::timeout, &loop, [&] { done = true; });
    const qint64 cpu0 = threadNanos();
    clock.start();
    action();
    lastWork = clock.nsecsElapsed();
    quiet.start();
    loop.exec();
    QObject::disconnect(watch);
    const qint64 cpu = threadNanos() - cpu0;
    return {lastWork / 1e6, cpu / 1e6};
}

// The median of several settles of the same action.
inline Settled medianSettle(const std::function<void()> &action, int times = 3)
{
    std::vector<double> walls, cpus;
    for (int i = 0; i < times; ++i) {
        const Settled one = settle(action);
        walls.push_back(one.wallMs);
        cpus.push_back(one.cpuMs);
    }
    std::sort(walls.begin(), walls.end());
    std::sort(cpus.begin(), cpus.end());
    return {walls[walls.size() / 2], cpus[cpus.size() / 2]};
}

inline void print(const char *what, const Settled &settled)
{
    std::printf("%s %.2f %.2f\n", what, settled.wallMs, settled.cpuMs);
    std::fflush(stdout);
}

// The GUI thread's processor time so far, at the start: "startcpu 0 CPU-MS".
inline void printStartCpu()
{
    print("startcpu", {0, threadNanos() / 1e6});
}

// The frame resized (to a size of its own and back, each a settle) and its
// area's child windows cascaded and tiled, each printed as
// "WHAT WALL-MS CPU-MS"; the child windows are cascaded again at the end,
// as a user's would be.
inline void measureArrangements(QWidget *frame, QMdiArea *area)
{
    const QSize size = frame->size();
    const QSize smaller = size - QSize(size.width() / 4, size.height() / 4);
    bool small = false;
    print("resize", medianSettle([&] {
              small = !small;
              frame->resize(small ? smaller : size);
          },
                                 4));
    if (frame->size() != size)
        settle([&] { frame->resize(size); });
    if (!area)
        return;
    bool tiled = true;
    // Cascading windows already cascaded moves nothing: each step changes
    // the arrangement, alternating.
    const auto arrange = [&] {
        tiled = !tiled;
        if (tiled)
            area->tileSubWindows();
        else
            area->cascadeSubWindows();
    };
    std::vector<double> cascadeWall, cascadeCpu, tileWall, tileCpu;
    for (int i = 0; i < 6; ++i) {
        const Settled one = settle(arrange);
        (tiled ? tileWall : cascadeWall).push_back(one.wallMs);
        (tiled ? tileCpu : cascadeCpu).push_back(one.cpuMs);
    }
    const auto median = [](std::vector<double> values) {
        std::sort(values.begin(), values.end());
        return values[values.size() / 2];
    };
    print("cascade", {median(cascadeWall), median(cascadeCpu)});
    print("tile", {median(tileWall), median(tileCpu)});
    if (tiled)
        settle(arrange);
}

// An action run nine times, each settled: the medians of its own time on
// the wall clock (wallMs) and of the GUI thread's time until what it caused
// is done (cpuMs).
inline Settled medianSettled(const std::function<void()> &action)
{
    std::vector<double> walls, cpus;
    for (int i = 0; i < 9; ++i) {
        double wall = 0;
        const Settled settled = settle([&] {
            QElapsedTimer clock;
            clock.start();
            action();
            wall = clock.nsecsElapsed() / 1e6;
        });
        walls.push_back(wall);
        cpus.push_back(settled.cpuMs);
    }
    std::sort(walls.begin(), walls.end());
    std::sort(cpus.begin(), cpus.end());
    return {walls[walls.size() / 2], cpus[cpus.size() / 2]};
}

} // namespace scale
