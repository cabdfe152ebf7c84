// SPDX-FileCopyrightText: 2026 Ombrano developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "sessionanswers.h"
#include "webbrowser.h"

#include <QString>

#include <memory>

class DownloadsWindow;
class FileDialogs;
class MessageBox;
class PagePrinter;
class QWebEngineProfile;
class QtWebBrowser;

// Makes the controls of the program's windows and the plain windows the
// engine opens for pages, all in one profile; keeps the downloads and the
// printer they share.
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
    PagePrinter &printer() { return *m_printer; }
    const Pages &pages() const { return m_pages; }
    DownloadsWindow *downloads() const { return m_downloads.get(); }
    // The engine forgets that links to these addresses were visited (every
    // link, when all is set), as the history no longer holds them.
    void forgetVisited(const QStringList &addresses, bool all);
    // The user's answers to the engine's questions, for every window.
    SessionAnswers &answers() { return m_answers; }

private:
    OpenBrowsers &m_open;
    FileDialogs &m_dialogs;
    MessageBox &m_messages;
    Pages m_pages;
    std::unique_ptr<PagePrinter> m_printer;
    std::unique_ptr<QWebEngineProfile> m_profile;
    std::unique_ptr<DownloadsWindow> m_downloads;
    SessionAnswers m_answers;
};
