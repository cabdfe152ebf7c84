// SPDX-FileCopyrightText: 2026 Ombrano developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "pagefullscreen.h"

#include "qtwebbrowser.h"

#include <QAction>
#include <QCloseEvent>
#include <QLayout>
#include <QScreen>
#include <QVBoxLayout>
#include <QWebEngineFullScreenRequest>
#include <QWebEngineSettings>
#include <QWebEngineView>

FullScreenWindow::FullScreenWindow(QtWebBrowser &browser) : m_browser(browser)
{
    setObjectName(QStringLiteral("FullScreenWindow"));
    setWindowTitle(browser.LocationName());
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // The page itself takes every key but the ones the window's actions
    // claim first.
    auto *leave = new QAction(this);
    leave->setObjectName(QStringLiteral("leaveFullScreen"));
    leave->setShortcut(Qt::Key_Escape);
    connect(leave, &QAction::triggered, this,
            [this] { m_browser.page()->triggerAction(QWebEnginePage::ExitFullScreen); });
    addAction(leave);
}

void FullScreenWindow::closeEvent(QCloseEvent *event)
{
    // The page leaves full screen and the window goes with it, once the
    // view is back in its control.
    event->ignore();
    m_browser.page()->triggerAction(QWebEnginePage::ExitFullScreen);
}

PageFullScreen::PageFullScreen(QtWebBrowser &browser) : QObject(&browser), m_browser(browser)
{
    browser.page()->settings()->setAttribute(QWebEngineSettings::FullScreenSupportEnabled, true);
    connect(browser.page(), &QWebEnginePage::fullScreenRequested, this, &PageFullScreen::onRequest);
}

PageFullScreen::~PageFullScreen()
{
    // The control is going: its view goes with the window that holds it.
    delete m_window;
}

void PageFullScreen::onRequest(QWebEngineFullScreenRequest request)
{
    if (request.toggleOn() == bool(m_window)) {
        request.accept();
        return;
    }
    request.accept();
    if (request.toggleOn())
        enter();
    else
        leave();
}

void PageFullScreen::enter()
{
    QWebEngineView *view = m_browser.view();
    m_window = new FullScreenWindow(m_browser);
    m_window->layout()->addWidget(view);
    // The screen of the control's window, filled even where no window
    // manager carries out the full-screen state.
    if (QScreen *screen = m_browser.screen())
        m_window->setGeometry(screen->geometry());
    m_window->showFullScreen();
    view->setFocus(Qt::OtherFocusReason);
    m_window->activateWindow();
}

void PageFullScreen::leave()
{
    QWebEngineView *view = m_browser.view();
    m_browser.layout()->addWidget(view);
    view->show();
    delete m_window;
    view->setFocus(Qt::OtherFocusReason);
}
