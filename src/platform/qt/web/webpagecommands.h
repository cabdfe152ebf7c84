// SPDX-FileCopyrightText: 2026 Ombrano developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QUrl>

class FileDialogs;
class MessageBox;
class PagePrinter;
class QtWebBrowser;

// The page commands of one control (open, save, print, page set-up,
// properties, the clipboard), run by its ExecWB.
class WebPageCommands
{
public:
    struct Tools {
        FileDialogs &dialogs;
        MessageBox &messages;
        PagePrinter &printer;
    };
    WebPageCommands(QtWebBrowser &browser, Tools tools);

    // Throws Failure for a command it does not know.
    void run(int command);

private:
    void openFile();
    void savePage(bool askAlways);
    void saveTo(const QString &path, const QUrl &url);
    void showProperties();

    QtWebBrowser &m_browser;
    Tools m_tools;
    QString m_savedPath;
    QUrl m_savedUrl;
};
