// SPDX-FileCopyrightText: 2026 Ombrano developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "qtwebbrowser.h"

#include "logging.h"

#include <QApplication>
#include <QCloseEvent>
#include <QTimer>
#include <QWebEnginePage>

#include <utility>

namespace {

// How long a page may take to answer a close request before it counts as
// letting go: the engine answers for a page without a question within a
// round trip to its renderer, so only a dead or stuck one gets this far.
constexpr int closeAnswerWaitMs = 3000;

} // namespace

void QtWebBrowser::connectCloseRequests()
{
    m_closeWait = new QTimer(this);
    m_closeWait->setSingleShot(true);
    m_closeWait->setInterval(closeAnswerWaitMs);
    connect(m_closeWait, &QTimer::timeout, this, [this] {
        if (m_leaveQuestionOpen)
            return;
        // A question of the page's own (an alert, a confirm) holds its
        // renderer until the user answers it: the page answers after that.
        if (asksUserNow()) {
            m_closeWait->start();
            return;
        }
        qCInfo(lcEngine) << "the page did not answer the close request in time; closing it" << LocationURL();
        finishCloseRequest(true);
    });
    QWebEnginePage *p = page();
    connect(p, &QWebEnginePage::windowCloseRequested, this, &QtWebBrowser::onWindowCloseRequested);
    // A page whose renderer died while asked has nothing left to ask about.
    connect(p, &QWebEnginePage::renderProcessTerminated, this, [this] {
        if (m_closeRequested && !m_leaveQuestionOpen)
            finishCloseRequest(true);
    });
}

void QtWebBrowser::requestClose()
{
    // One request at a time: a second one is answered with the first,
    // unless the question the first raised is no longer on screen.
    if (m_closeRequested && !(m_leaveQuestionOpen && !asksUserNow()))
        return;
    forgetCloseAnswer();
    m_closeRequested = true;
    m_leaveQuestionOpen = false;
    m_closeWait->start();
    // The engine runs the page's beforeunload and, if the page lets go,
    // answers with windowCloseRequested; "Cancelar" comes through
    // stayedOnPage.
    page()->triggerAction(QWebEnginePage::RequestClose);
}

void QtWebBrowser::onWindowCloseRequested()
{
    if (m_closeRequested) {
        finishCloseRequest(true);
        return;
    }
    // A script's own window.close(): only windows the engine made for a
    // page may be closed by their script. The page has let go by asking.
    if (!m_madeForPage)
        return;
    answerClose(true);
    hostWindow()->close();
}

bool QtWebBrowser::asksUserNow() const
{
    for (const QObject *o = QApplication::activeModalWidget(); o; o = o->parent()) {
        if (o == this)
            return true;
    }
    return false;
}

void QtWebBrowser::leaveQuestionAsked()
{
    if (!m_closeRequested)
        return;
    m_leaveQuestionOpen = true;
    m_closeWait->stop();
}

void QtWebBrowser::stayedOnPage()
{
    m_requested = false;
    if (m_closeRequested)
        finishCloseRequest(false);
}

void QtWebBrowser::finishCloseRequest(bool mayClose)
{
    m_closeRequested = false;
    m_leaveQuestionOpen = false;
    m_closeWait->stop();
    const bool closeWindow = std::exchange(m_closingOwnWindow, false) && mayClose;
    const QPointer<QtWebBrowser> self = this;
    answerClose(mayClose);
    if (closeWindow && self)
        close();
}

void QtWebBrowser::closeEvent(QCloseEvent *event)
{
    if (!isWindow() || closeAgreed()) {
        WebBrowser::closeEvent(event);
        return;
    }
    event->ignore();
    m_closingOwnWindow = true;
    requestClose();
}
