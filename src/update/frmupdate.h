// SPDX-FileCopyrightText: 2026 Ombrano developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "designwindow.h"

#include <QWidget>

class BeatTimer;
class QGroupBox;
class QLabel;
class QLineEdit;
struct HttpAnswer;
struct Services;

// "Ombrano Update": two ticks after it opens, asks the product's site for
// the newest version, tells the user whether it is newer than this program
// and, if they want it, hands the update archive to the download path.
class frmupdate : public QWidget, public DesignWindow
{
    Q_OBJECT
public:
    explicit frmupdate(Services &services, QWidget *parent = nullptr);

    void load() override;

    // The whole check. The fetch does not block the window: the check goes
    // on when the version page arrives, and ends with the window closed and
    // a message box, or with the error in the status line and the window
    // left open. Closing the window meanwhile abandons it.
    void Update_Process();

    QLineEdit *TxtVersion;
    // Runs from Load until the check starts, on its second tick.
    BeatTimer *Timer3;
    QGroupBox *Frame1;
    QLabel *LblCommStat;

private:
    void tick();
    void versionArrived(const HttpAnswer &answer);
    void showError(const QString &description);

    Services &m_services;
    qint16 m_ticks = 0;
    QString m_localVersion;
};
