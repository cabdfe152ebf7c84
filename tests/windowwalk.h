// SPDX-FileCopyrightText: 2026 Ombrano developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>
#include <QtMessageHandler>

#include <functional>

class FakeMessageBox;
class WindowRegistry;

// A walk through the program's windows as a user would go through them,
// recording every failure that leaves a handler. Each step runs as the event
// loop would run it; what the application object's catch-all logs
// (category ombrano.escaped) and what is thrown straight back are both
// escapes. OMBRANO_WALK_TRACE=1 lists the steps as they run.
namespace windowwalk {

struct Watch {
    // The step running, and the escapes seen, each after its step.
    QString step;
    QStringList escaped;
    // Failures caught where they arose (the helpers' "step skipped").
    int caught = 0;
    // Questions wait for their answer as real ones do; each step answers
    // them Yes once it has run, so that answers run from the event loop too.
    FakeMessageBox *messages = nullptr;
};
extern Watch watch;

// Starts and stops listening to the log; reset forgets what was seen.
void startWatching();
void stopWatching();
void reset(FakeMessageBox *messages = nullptr);

// Runs one step, then lets what it queued run, answers the questions it
// asked and closes any menu it opened.
void step(const QString &name, const std::function<void()> &body);

// In the window with that name (made again whenever a step closed it):
// clicks every image and presses every button, types an address into every
// text box and presses Enter, chooses the next entry of every drop-down
// list, double-clicks the first entries of every list (one is added to an
// empty one), triggers every action and ticks every running timer.
void walkWindow(WindowRegistry &windows, const QString &name);

} // namespace windowwalk
