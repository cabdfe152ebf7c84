// SPDX-FileCopyrightText: 2026 Ombrano developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QApplication>

// The application object, speaking Portuguese of Portugal from the start
// (language.h). A failure that escapes a handler is logged and
// dropped here, so that it never ends the program.
class Application : public QApplication
{
    Q_OBJECT
public:
    Application(int &argc, char **argv);
    bool notify(QObject *receiver, QEvent *event) override;
};
