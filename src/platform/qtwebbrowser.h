// SPDX-FileCopyrightText: 2026 Ombrano developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "webbrowser.h"

#include <QPointer>
#include <QUrl>

#include <memory>

class FileDialogs;
class MessageBox;
class QWebEngineDownloadRequest;
class QWebEnginePage;
class QWebEngineProfile;
class QWebEngineView;
class DownloadsWindow;
class QtWebBrowserFactory;
class EnginePage;
class QtWebDocument;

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
    bool Busy() const override;
    WebDocument &Document() override;
    void SetFocus() override;

    QWebEngineView *view() const { return m_view; }
    QWebEnginePage *page() const;
    // A window the engine opened at a page's request, learnt when the engine
    // made it; the opener is the control of that page while it is open.
    void setOpenedBy(QtWebBrowser *opener)
    {
        m_openedByScript = true;
        m_opener = opener;
    }
    bool openedByScript() const { return m_openedByScript; }
    QtWebBrowser *opener() const { return m_opener; }
    // The page has a document: an address of its own, or a first loading
    // that ended (a window a script writes into keeps an empty address).
    // A window the engine has just made has none for a moment.
    bool hasDocument() const;

    // The page a new window request gets: a handler's control, or a plain
    // window of the engine's own.
    QWebEnginePage *pageForNewWindow();
    // The page is one the engine has just made for a new window: its view
    // stays hidden until the page has gone to an address of its own.
    void holdViewUntilLoaded(const QUrl &openerAddress);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void connectPage();
    void putPageInTabOrder();
    void load(const QUrl &url);
    void showAboutPage(const QString &address);
    void onLoadStarted();
    void onLoadingEnded(bool failed, int statusCode, const QString &address);
    void onUrlChanged(const QUrl &url);
    void showHeldViewOnArrival();
    void settleHeldView(const QUrl &loaded);
    void rewriteHeldPage(const QString &markup);
    void releaseView();
    void print();
    void pageSetup();
    void showProperties();
    void openFile();
    void savePage(bool askAlways);

    QtWebBrowserFactory &m_factory;
    QWebEngineView *m_view = nullptr;
    std::unique_ptr<QtWebDocument> m_document;
    QString m_aboutAddress;
    QString m_savedPath;
    QUrl m_savedUrl;
    bool m_requested = false;
    bool m_loading = false;
    bool m_openedByScript = false;
    bool m_loadEnded = false;
    QPointer<QtWebBrowser> m_opener;
    bool m_loadingAbout = false;
    // A held view's page being loaded again with what was written into it.
    enum class Rewrite { None, Reloading, Writing };
    bool m_viewHeld = false;
    Rewrite m_rewrite = Rewrite::None;
    QString m_writtenMarkup;
    QUrl m_openerAddress;
};

// Makes the controls of the program's windows and the plain windows the
// engine opens for pages, all in one profile; keeps the downloads.
class QtWebBrowserFactory : public WebBrowserFactory
{
public:
    struct Pages {
        QString home; // the control's home page (an address or a file path)
        QString search; // the control's search page
    };

    // profileFolder empty: nothing is kept on disk.
    QtWebBrowserFactory(OpenBrowsers &open, FileDialogs &dialogs, MessageBox &messages, Pages pages,
                        const QString &profileFolder);
    ~QtWebBrowserFactory() override;

    WebBrowser *create(QWidget *parent) override;
    // A top-level window of the engine's own, showing a page that the
    // opener's page asked for.
    QtWebBrowser *createEngineWindow(QtWebBrowser *opener);

    QWebEngineProfile *profile() const { return m_profile.get(); }
    FileDialogs &dialogs() { return m_dialogs; }
    MessageBox &messages() { return m_messages; }
    const Pages &pages() const { return m_pages; }
    DownloadsWindow *downloads() const { return m_downloads.get(); }

private:
    void onDownloadRequested(QWebEngineDownloadRequest *download);

    OpenBrowsers &m_open;
    FileDialogs &m_dialogs;
    MessageBox &m_messages;
    Pages m_pages;
    std::unique_ptr<QWebEngineProfile> m_profile;
    std::unique_ptr<DownloadsWindow> m_downloads;
};

// The address a control goes to for text typed as an address: about:
// addresses stay as they are, a path becomes a file address, a bare host
// name a web address. Throws Failure for empty or unusable text.
QUrl addressToUrl(const QString &address);

// Turns off the web engine's sandbox where it cannot run (as root), and its
// graphics acceleration where no display is attached.
void prepareWebEngineEnvironment();
