// SPDX-FileCopyrightText: 2026 Ombrano developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QApplication>

// The application object, speaking Portuguese of Portugal from the start
// (language.h). Handlers catch their own failures; one that still escapes
// a handler is only logged here (category ombrano.escaped, with the
// receiver's address and the event) and dropped, as a last word, not as the way
// failures are meant to go.
class Application : public QApplication
{
    Q_OBJECT
public:
    Application(int &argc, char **argv);
    bool notify(QObject *receiver, QEvent *event) override;
};
