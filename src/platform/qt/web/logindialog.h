// SPDX-FileCopyrightText: 2026 Ombrano developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

// Asks for a user name and a password for a site, or for the proxy that
// the program's connections go through. "Entrar" accepts, "Cancelar"
// refuses to log in.
class LoginDialog : public QDialog
{
    Q_OBJECT
public:
    struct Request {
        QString who; // the site (host and port) or the proxy's host
        QString realm; // what the server calls the protected area; may be empty
        bool proxy = false;
        bool again = false; // the last answer to the same request was refused
    };

    explicit LoginDialog(const Request &request, QWidget *parent = nullptr);

    QString user() const;
    QString password() const;

    QLabel *lblMessage;
    QLabel *lblRealm;
    QLabel *lblAgain;
    QLineEdit *txtUser;
    QLineEdit *txtPassword;
    QPushButton *cmdOk;
    QPushButton *cmdCancel;
};
