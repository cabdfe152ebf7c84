// SPDX-FileCopyrightText: 2026 Ombrano developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLabel>
#include <QPointer>

class WebBrowser;

// Shows the zoom of the control's page ("125 %") while it is not 100 %,
// hidden at 100 %; a click on it brings the page back to 100 %.
class ZoomLabel : public QLabel
{
    Q_OBJECT
public:
    ZoomLabel(WebBrowser &control, QWidget *parent);

    // The text for a level, as the label shows it.
    static QString caption(int percent);

signals:
    // The label appeared or went: the window makes room for it.
    void shownChanged();

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void follow(int percent);

    QPointer<WebBrowser> m_control;
};
