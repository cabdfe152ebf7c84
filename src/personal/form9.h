// SPDX-FileCopyrightText: 2026 Ombrano developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
struct Services;

// "Guardar passwords encryptadas!": the user's list of sites, user names and
// passwords, enciphered with a password of their own into the output area
// and kept in pass.spg in the data folder. The password is never stored.
class Form9 : public QWidget
{
    Q_OBJECT
public:
    explicit Form9(Services &services, QWidget *parent = nullptr);

    // Puts the whole content of pass.spg into the input area; without the
    // file the input area keeps its text.
    void LoadTextFile();

    // pass.spg in the data folder.
    QString passwordFile() const;

    QGroupBox *Frame1;
    QGroupBox *Frame2;
    QLabel *Label1;
    QLineEdit *Text1;
    QGroupBox *Frame3;
    QLabel *Label2;
    QPlainTextEdit *Text5;
    QPlainTextEdit *Text2;
    QPushButton *Command5;
    QPushButton *Command4;
    QPushButton *Command3;
    QPushButton *Command2;
    QPushButton *Command1;

private:
    void SavePasswordList();

    Services &m_services;
};
