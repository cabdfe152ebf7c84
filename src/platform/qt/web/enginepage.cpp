// SPDX-FileCopyrightText: 2026 Ombrano developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "enginepage.h"

#include "logging.h"
#include "pagedialogs.h"
#include "qtwebbrowser.h"

EnginePage::EnginePage(QWebEngineProfile *profile, QtWebBrowser *browser) :
    QWebEnginePage(profile, browser), m_browser(browser)
{ }

QWebEnginePage *EnginePage::createWindow(WebWindowType)
{
    return m_browser->pageForNewWindow();
}

void EnginePage::javaScriptConsoleMessage(JavaScriptConsoleMessageLevel, const QString &message, int line,
                                          const QString &source)
{
    qCDebug(lcEngine) << source << line << message;
}

void EnginePage::javaScriptAlert(const QUrl &securityOrigin, const QString &msg)
{
    pagedialogs::alert(m_browser, securityOrigin, msg);
}

bool EnginePage::javaScriptConfirm(const QUrl &securityOrigin, const QString &msg)
{
    if (pagedialogs::isLeaveQuestion(msg)) {
        m_browser->leaveQuestionAsked();
        const bool leave = pagedialogs::leave(m_browser, securityOrigin, msg);
        if (!leave)
            m_browser->stayedOnPage();
        return leave;
    }
    return pagedialogs::confirm(m_browser, securityOrigin, msg);
}

bool EnginePage::javaScriptPrompt(const QUrl &securityOrigin, const QString &msg, const QString &defaultValue,
                                  QString *result)
{
    return pagedialogs::prompt(m_browser, securityOrigin, msg, defaultValue, result);
}
