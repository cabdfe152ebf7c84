// SPDX-FileCopyrightText: 2026 Ombrano developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMessageBox>
#include <QString>

// The one way the program asks the user a question or tells them something.
class MessageBox
{
public:
    virtual ~MessageBox() = default;

    // Shows a modal message and returns the button the user chose; Enter
    // chooses defaultButton, or the box's usual one when none is given.
    virtual QMessageBox::StandardButton show(const QString &title, const QString &text,
                                             QMessageBox::Icon icon = QMessageBox::NoIcon,
                                             QMessageBox::StandardButtons buttons = QMessageBox::Ok,
                                             QMessageBox::StandardButton defaultButton = QMessageBox::NoButton)
        = 0;
};
