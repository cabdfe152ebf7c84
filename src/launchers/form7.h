// SPDX-FileCopyrightText: 2026 Ombrano developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "designwindow.h"

#include <QWidget>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
struct Services;

// "Anti-virus": starts the antivirus program the user set up, and sets it
// up. The run area starts the path stored when the window was made; the
// set-up area stores a new one with "Aplicar".
class Form7 : public QWidget, public DesignWindow
{
    Q_OBJECT
public:
    explicit Form7(Services &services, QWidget *parent = nullptr);

    // Both boxes get the stored path.
    void load() override;

    QGroupBox *Frame3;
    QPushButton *Command5;
    QPushButton *Command4;
    QLineEdit *Text2;
    QGroupBox *Frame1;
    QPushButton *Command3;
    QPushButton *Command2;
    QGroupBox *Frame2;
    QLabel *Label1;
    QPushButton *Command1;
    QLineEdit *Text1;

private:
    void apply();

    Services &m_services;
};

// Where the antivirus program's path is stored.
namespace antivirus {
QString storedPath(const Services &services);
void storePath(Services &services, const QString &path);
} // namespace antivirus
