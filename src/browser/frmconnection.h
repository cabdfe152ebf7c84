// SPDX-FileCopyrightText: 2026 Ombrano developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "pageconnection.h"

#include <QDialog>

class QLabel;
class QPushButton;

// A small window over a browser window telling of its page's connection:
// the site, the state in words and, for a secure address, what the web
// engine told of the certificate.
class frmConnection : public QDialog
{
    Q_OBJECT
public:
    explicit frmConnection(QWidget *parent = nullptr);

    void showConnection(const PageConnection &connection);

    QLabel *lblHost;
    QLabel *lblState;
    QLabel *lblCertificate;
    QPushButton *cmdClose;
};
