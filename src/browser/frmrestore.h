// SPDX-FileCopyrightText: 2026 Ombrano developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QStringList>
#include <QWidget>

class QLabel;
class QListWidget;
class QPushButton;

// Shown at start in place of the question to restore the windows when the
// program ended abnormally soon after restoring them: one of their pages
// may be what ends it. Lists their addresses, none ticked, and lets the
// user restore the ones ticked, copy the addresses, or start without them.
class frmRestore : public QWidget
{
    Q_OBJECT
public:
    explicit frmRestore(QWidget *parent = nullptr);

    // Lists the addresses, none ticked.
    void offer(const QStringList &addresses);
    // The places in the list of the addresses ticked, in order.
    QList<int> ticked() const;

    QLabel *lblInfo;
    QListWidget *lstWindows;
    QPushButton *cmdRestore;
    QPushButton *cmdCopy;
    QPushButton *cmdSkip;

signals:
    // The user chose to restore the windows at those places of the list.
    void restoreRequested(const QList<int> &places);
    // The user chose to start without them, or closed the window unanswered.
    void declined();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void choose(bool restore);

    bool m_chosen = false;
};
