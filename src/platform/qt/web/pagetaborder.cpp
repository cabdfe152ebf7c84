// SPDX-FileCopyrightText: 2026 Ombrano developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "pagetaborder.h"

#include <QEvent>
#include <QTimer>
#include <QWebEngineView>

PageTabOrder::PageTabOrder(QWidget *control, QWebEngineView *view) : QObject(view), m_control(control), m_view(view)
{
    view->installEventFilter(this);
}

bool PageTabOrder::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_view && event->type() == QEvent::ChildPolished)
        QTimer::singleShot(0, this, &PageTabOrder::restore);
    return QObject::eventFilter(watched, event);
}

void PageTabOrder::restore()
{
    QWidget *shown = m_view->focusProxy();
    if (!shown || shown->focusPolicy() == Qt::NoFocus)
        return;
    // Qt orders a widget behind another only when both take the focus
    // themselves and hand it to no other widget.
    const Qt::FocusPolicy ownPolicy = m_control->focusPolicy();
    const Qt::FocusPolicy viewPolicy = m_view->focusPolicy();
    m_control->setFocusProxy(nullptr);
    m_view->setFocusProxy(nullptr);
    m_control->setFocusPolicy(Qt::StrongFocus);
    m_view->setFocusPolicy(Qt::StrongFocus);
    QWidget::setTabOrder(m_control, m_view);
    QWidget::setTabOrder(m_view, shown);
    m_control->setFocusPolicy(ownPolicy);
    m_view->setFocusPolicy(viewPolicy);
    m_view->setFocusProxy(shown);
    m_control->setFocusProxy(m_view);
}
