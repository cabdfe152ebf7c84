// SPDX-FileCopyrightText: 2026 Ombrano developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>

class QtWebBrowser;
class QWebEngineFullScreenRequest;

// A window of the whole screen that holds a control's view while its page
// is in full screen; Escape (or closing it) asks the page to leave.
class FullScreenWindow : public QWidget
{
    Q_OBJECT
public:
    explicit FullScreenWindow(QtWebBrowser &browser);

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    QtWebBrowser &m_browser;
};

// Lets a control's page fill the screen when it asks to (a video's button,
// requestFullscreen), and puts the view back in its place when the page
// leaves full screen.
class PageFullScreen : public QObject
{
    Q_OBJECT
public:
    explicit PageFullScreen(QtWebBrowser &browser);
    ~PageFullScreen() override;

private:
    void onRequest(QWebEngineFullScreenRequest request);
    void enter();
    void leave();

    QtWebBrowser &m_browser;
    QPointer<FullScreenWindow> m_window;
};
