// SPDX-FileCopyrightText: 2026 Ombrano developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWebEnginePage>

class QtWebBrowser;

// The page of a control: hands new-window requests to the control, asks the
// page's script questions in Portuguese over the control's window
// (pagedialogs.h) and keeps the engine's console chatter out of the
// program's output. A question the page's script is waiting on ends, as
// refused, when the page goes away, its window closes or its renderer dies; nothing of the page
// is touched after a question if the page went away during it.
class EnginePage : public QWebEnginePage
{
    Q_OBJECT
public:
    EnginePage(QWebEngineProfile *profile, QtWebBrowser *browser);
    // Ends the page's open question, if any, as refused.
    ~EnginePage() override;

protected:
    QWebEnginePage *createWindow(WebWindowType type) override;
    void javaScriptConsoleMessage(JavaScriptConsoleMessageLevel level, const QString &message, int line,
                                  const QString &source) override;
    void javaScriptAlert(const QUrl &securityOrigin, const QString &msg) override;
    // Also asked by the engine, with its own text, before leaving a page
    // that wants the question (beforeunload).
    bool javaScriptConfirm(const QUrl &securityOrigin, const QString &msg) override;
    bool javaScriptPrompt(const QUrl &securityOrigin, const QString &msg, const QString &defaultValue,
                          QString *result) override;

private:
    QtWebBrowser *m_browser;
};
