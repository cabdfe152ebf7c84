// SPDX-FileCopyrightText: 2026 Ombrano developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QPointer>

#include <functional>

// A question that runs its own event loop inside a call the engine makes to
// the program and waits on (a page's alert, confirm, prompt or leave
// question, a log-in), because the engine wants the answer when the call
// returns. While such a loop runs, deleting the page that asks (its window,
// the frame) would return control into the engine from a freed page, so:
//
// - the code that runs the loop keeps a QuestionLoop alive for as long as
//   it runs, naming the object that asks (the page) and how to make the
//   loop return (refuse the dialog);
// - whoever closes a window or the frame asks the questions inside it to
//   end, and does the close itself through whenNoneOpen(), which runs it
//   once every such loop has returned; with none open it runs at once.
//
// A close of a window, by anyone:
//
//     QuestionLoop::endWithin(window);
//     QuestionLoop::whenNoneOpen(window, [window] { window->close(); });
//
// (WindowRegistry::closeWindow does exactly this.) The frame closes the
// same way with endWithin(nullptr), which ends every open question.
//
// As a safety net for closes that do not go through here, while any loop
// is open a close event that reaches a window holding an asker (its close
// box, the frame closing, a window's own code) is refused and made again in
// the same way; a closeEvent handler therefore only runs once no question
// loop holds its window.
class QuestionLoop
{
public:
    // asker: the object whose question this is (the page), so that closing
    // a window ends the questions of the pages inside it. end: makes the
    // running loop return as if the user had refused; it may run more than
    // once and after the question was answered, so it must check.
    QuestionLoop(const QObject *asker, std::function<void()> end);
    ~QuestionLoop();
    QuestionLoop(const QuestionLoop &) = delete;
    QuestionLoop &operator=(const QuestionLoop &) = delete;

    // How many question loops are running now (nested ones included).
    static int openCount();

    // Ends, as refused, every open question whose asker is that object or
    // lies inside it (its children, their children...); every open question
    // when root is null. The loops return once the handler that called this
    // has returned to them.
    static void endWithin(const QObject *root);

    // Runs the step at once when no question loop is open; otherwise from
    // the event loop, after the last open one has returned and before any
    // later one runs the step. The step runs only if context still lives
    // (a null context means the step depends on no object); a failure it
    // throws is logged and goes no further. Steps waiting together run in
    // the order they were given.
    static void whenNoneOpen(const QObject *context, std::function<void()> step);

    // Whether the question's asker is that object or lies inside it.
    bool isWithin(const QObject *root) const;

private:
    QPointer<const QObject> m_asker;
    std::function<void()> m_end;
};
