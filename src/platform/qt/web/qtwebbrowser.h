// SPDX-FileCopyrightText: 2026 Ombrano developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "webbrowser.h"

#include <QPointer>
#include <QUrl>

#include <memory>

class HeldView;
class PageQuestions;
class QTimer;
class QWebEnginePage;
class QWebEngineView;
class QtWebBrowserFactory;
class QtWebDocument;
class WebPageCommands;

// The web browser control on QtWebEngine.
class QtWebBrowser : public WebBrowser
{
    Q_OBJECT
public:
    explicit QtWebBrowser(QtWebBrowserFactory &factory, QWidget *parent = nullptr);
    ~QtWebBrowser() override;

    void Navigate(const QString &address) override;
    void Navigate2(const QString &address) override;
    void GoBack() override;
    void GoForward() override;
    void GoHome() override;
    void GoSearch() override;
    void Refresh() override;
    void Stop() override;
    void ExecWB(int command, int option) override;
    void Download(const QString &address) override;
    void FindText(const QString &text, bool backwards) override;
    QString LocationName() const override;
    QString LocationURL() const override;
    QByteArray saveHistory() const override;
    void restoreHistory(const QByteArray &history) override;
    bool Busy() const override;
    WebDocument &Document() override;
    void SetFocus() override;
    void requestClose() override;

    // Page zoom.
    int zoomPercent() const override;
    // The connection's state, from the current address and what the user
    // answered of its site's certificate (qtwebbrowserconnection.cpp).
    PageConnection connection() const override;
    // The engine told, in the page's console, that the page loaded
    // insecure content.
    void insecureContentSeen();
    // The certificate of this address was refused: the page the engine
    // shows there instead is an error page, with no sign.
    void certificateRefused(const QUrl &address);

    QWebEngineView *view() const { return m_view; }
    QWebEnginePage *page() const;
    // A window the engine made at a page's request (a script's window.open,
    // a link with a target, a middle click), learnt when the engine made it;
    // the opener is the control of that page while it is open. Whether the
    // new page has a real opener is the page's to say.
    void setOpenedBy(QtWebBrowser *opener)
    {
        m_madeForPage = true;
        m_opener = opener;
    }
    bool madeForPage() const { return m_madeForPage; }
    QtWebBrowser *opener() const { return m_opener; }
    // Someone listens to that signal of the control: the context menu offers
    // what only the control's host can do where the host does it.
    bool isHandled(const QMetaMethod &signal) const { return isSignalConnected(signal); }
    // The page has a document: an address of its own, or a first loading
    // that ended (a window a script writes into keeps an empty address).
    // A window the engine has just made has none for a moment.
    bool hasDocument() const;
    // The page shows the text of an about: address of its own.
    bool showsAboutText() const { return !m_aboutAddress.isEmpty(); }

    // The user chose to stay on a page that asked before being left: the
    // navigation asked for never starts, and the control is not busy.
    void stayedOnPage();
    // The engine is about to ask the user whether to leave the page: an
    // answer to a close request may now take as long as the user likes.
    void leaveQuestionAsked();

    // The page a new window request gets: a handler's control, or a plain
    // window of the engine's own.
    QWebEnginePage *pageForNewWindow();
    // The page is one the engine has just made for a new window: its view
    // stays hidden until the page has gone to an address of its own.
    void holdViewUntilLoaded(const QUrl &openerAddress);

protected:
    // A window of the engine's own asks its page before it closes, as the
    // program's browser windows do.
    void closeEvent(QCloseEvent *event) override;
    // Ctrl with the wheel over the page steps through the program's levels
    // instead of the engine's own.
    bool eventFilter(QObject *watched, QEvent *event) override;
    void setPageZoom(int percent) override;

private:
    void connectPage();
    void load(const QUrl &url);
    void failNavigation(const QString &address);
    void showAboutPage(const QString &address);
    void onLoadStarted();
    void onLoadingEnded(bool failed, int statusCode, const QString &address);
    void onUrlChanged(const QUrl &url);
    void connectCloseRequests();
    void onWindowCloseRequested();
    void finishCloseRequest(bool mayClose);
    // A dialog over the control is waiting for the user.
    bool asksUserNow() const;

    QtWebBrowserFactory &m_factory;
    QWebEngineView *m_view = nullptr;
    HeldView *m_held = nullptr;
    PageQuestions *m_questions = nullptr;
    std::unique_ptr<QtWebDocument> m_document;
    std::unique_ptr<WebPageCommands> m_commands;
    QString m_aboutAddress;
    bool m_requested = false;
    bool m_loading = false;
    bool m_madeForPage = false;
    // Counts the navigations asked for, so that a failure reported for one
    // that another has replaced is dropped.
    int m_navigation = 0;
    bool m_loadEnded = false;
    bool m_loadingAbout = false;
    QPointer<QtWebBrowser> m_opener;
    // A close request of ours waits for the page's answer; the timer bounds
    // the wait of a page that cannot answer and runs only while one waits.
    bool m_closeRequested = false;
    bool m_leaveQuestionOpen = false;
    bool m_closingOwnWindow = false;
    QTimer *m_closeWait = nullptr;
    // What the current load has told of its connection: insecure content,
    // and the address whose load failed (its certificate refused, say), where
    // the engine shows its error page. Both are cleared when a load starts.
    bool m_insecureContent = false;
    QUrl m_failedAddress;
};
