// SPDX-FileCopyrightText: 2026 Ombrano developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "designwindow.h"

#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;
struct Services;

// "Configurar Preenchimento de Formulários": edits the form-filling profile.
// Every showing loads the stored values afresh; "Ok" stores all eight and
// closes, "Cancelar" closes without storing.
class ConfigForms : public QWidget, public DesignWindow
{
    Q_OBJECT
public:
    explicit ConfigForms(Services &services, QWidget *parent = nullptr);

    void load() override;

    QLabel *Label1;
    QLabel *Label8;
    QLabel *Label2;
    QLabel *Label4;
    QLabel *Label3;
    QLabel *Label5;
    QLabel *Label6;
    QLabel *Label7;
    QLineEdit *Text1;
    QLineEdit *Text8;
    QLineEdit *Text2;
    QLineEdit *Text3;
    QLineEdit *Text4;
    QLineEdit *Text5;
    QLineEdit *Text6;
    QLineEdit *Text7;
    QPushButton *Command3;
    QPushButton *Command2;

private:
    // The boxes in the order of the profile's keys.
    QList<QLineEdit *> boxes() const;

    Services &m_services;
};
