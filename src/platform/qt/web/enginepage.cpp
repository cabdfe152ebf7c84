// SPDX-FileCopyrightText: 2026 Ombrano developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "enginepage.h"

#include "logging.h"
#include "pageconnection.h"
#include "pagedialogs.h"
#include "qtwebbrowser.h"
#include "questionloop.h"

#include <QPointer>

EnginePage::EnginePage(QWebEngineProfile *profile, QtWebBrowser *browser) :
    QWebEnginePage(profile, browser), m_browser(browser)
{ }

EnginePage::~EnginePage()
{
    QuestionLoop::endWithin(this);
}

QWebEnginePage *EnginePage::createWindow(WebWindowType)
{
    return m_browser->pageForNewWindow();
}

void EnginePage::javaScriptConsoleMessage(JavaScriptConsoleMessageLevel, const QString &message, int line,
                                          const QString &source)
{
    qCDebug(lcEngine) << source << line << message;
    if (isInsecureContentMessage(message))
        m_browser->insecureContentSeen();
}

void EnginePage::javaScriptAlert(const QUrl &securityOrigin, const QString &msg)
{
    pagedialogs::alert(m_browser, this, securityOrigin, msg);
}

bool EnginePage::javaScriptConfirm(const QUrl &securityOrigin, const QString &msg)
{
    if (!pagedialogs::isLeaveQuestion(msg))
        return pagedialogs::confirm(m_browser, this, securityOrigin, msg);
    m_browser->leaveQuestionAsked();
    const QPointer<EnginePage> self(this);
    const bool leave = pagedialogs::leave(m_browser, this, securityOrigin, msg);
    if (!self)
        return false;
    if (!leave)
        m_browser->stayedOnPage();
    return leave;
}

bool EnginePage::javaScriptPrompt(const QUrl &securityOrigin, const QString &msg, const QString &defaultValue,
                                  QString *result)
{
    // The answer goes into the engine's own string, which lives in its call.
    return pagedialogs::prompt(m_browser, this, securityOrigin, msg, defaultValue, result);
}
