// SPDX-FileCopyrightText: 2026 Ombrano developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

class QWebEngineView;
class QWidget;

// The engine makes the widget that shows the page when the page first
// shows, after the window's other controls, and Qt then moves the view and
// that widget to the end of the window's Tab order: Tab from the page would
// skip every control made after the web control. This puts the view and the
// page's widget back in the web control's place each time the engine makes
// one.
class PageTabOrder : public QObject
{
    Q_OBJECT
public:
    PageTabOrder(QWidget *control, QWebEngineView *view);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void restore();

    QWidget *m_control;
    QWebEngineView *m_view;
};
