// SPDX-FileCopyrightText: 2026 Ombrano developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "designwindow.h"

#include <QWidget>

class HistoryModel;
class QAction;
class QLineEdit;
class QListView;
class QMenu;
class QPushButton;
struct Services;

// The history window "Histórico": every page visited, latest first, under
// the day of its last visit. Typing in the search box narrows the list to
// the pages whose title or address hold every word typed. Enter or a double
// click opens the page in the default browser window; Delete removes the
// chosen pages; "Limpar histórico..." clears the last hour, today or
// everything, after asking.
class frmHistory : public QWidget, public DesignWindow
{
    Q_OBJECT
public:
    explicit frmHistory(Services &services, QWidget *parent = nullptr);

    void load() override;

    QLineEdit *txtSearch;
    QListView *lstHistory;
    QPushButton *cmdClear;
    // The ranges "Limpar histórico..." offers.
    QMenu *mnuClear;
    QAction *mnuClearHour;
    QAction *mnuClearToday;
    QAction *mnuClearAll;

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void openCurrent();
    void removeSelected();
    void askToClear(const QString &what, const QDateTime &from);

    Services &m_services;
    HistoryModel *m_model;
};
