// SPDX-FileCopyrightText: 2026 Ombrano developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "enginepage.h"

#include "logging.h"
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
