// SPDX-FileCopyrightText: 2026 Ombrano developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMessageBox>
#include <QString>

#include <functional>

class QObject;

// The one way the program asks the user a question or tells them something.
class MessageBox
{
public:
    virtual ~MessageBox() = default;

    struct Question {
        QString title;
        QString text;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        QMessageBox::StandardButtons buttons = QMessageBox::Ok;
        // Enter chooses it; the box's usual one when none is given.
        QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
    };
    using Answer = std::function<void(QMessageBox::StandardButton)>;

    // Shows the question, modal to the whole program, and returns at once:
    // no event loop runs inside the caller. When the user answers, answer
    // runs with the button chosen, unless context (the window or object
    // that asked) has been destroyed by then; then nothing runs. A box
    // taken away unanswered (its window gone) answers with its escape
    // button: No, else Cancel, else Ok.
    virtual void ask(const Question &question, const QObject *context, Answer answer) = 0;

    // A message the user only acknowledges.
    void tell(const QString &title, const QString &text, QMessageBox::Icon icon = QMessageBox::NoIcon)
    {
        ask({title, text, icon, QMessageBox::Ok, QMessageBox::NoButton}, nullptr, {});
    }
};
