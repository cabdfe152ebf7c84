// SPDX-FileCopyrightText: 2026 Ombrano developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <functional>

class QObject;
class QWidget;

// File choosers, so that tests can answer them.
//
// A chooser is shown and the call returns at once: no event loop runs
// inside the caller. When the user is done, answer runs with the chosen
// path, empty when they cancelled, unless context (the window or object
// that asked) has been destroyed by then; then nothing runs. A chooser
// taken away unanswered (its window gone) answers empty.
class FileDialogs
{
public:
    virtual ~FileDialogs() = default;

    using Answer = std::function<void(const QString &path)>;

    virtual void saveFileName(QWidget *parent, const QString &caption, const QString &suggestedPath,
                              const QObject *context, Answer answer)
        = 0;
    virtual void openFileName(QWidget *parent, const QString &caption, const QString &folder, const QString &filter,
                              const QObject *context, Answer answer)
        = 0;
};
