// SPDX-FileCopyrightText: 2026 Ombrano developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMenu>

class QWebEngineContextMenuRequest;
class QtWebBrowser;

// The page's context menu, in Portuguese, built from what the engine reports
// under the mouse: the entries for a link, an image, a selection or an
// editable field, and for the page itself when there is none of these. Each
// entry is a QAction named after what it does ("openLinkInNewWindow").
class PageContextMenu : public QMenu
{
    Q_OBJECT
public:
    PageContextMenu(QtWebBrowser &browser, const QWebEngineContextMenuRequest &request);

    // Opens the menu for the view's last request at that place of the view,
    // without waiting for it; it deletes itself when it closes.
    static void popUp(QtWebBrowser &browser, const QPoint &position);

    // The text of the search entry for a selection.
    static QString searchText(const QString &selection);

private:
    QAction *entry(const char *name, const QString &text, std::function<void()> run, bool enabled = true);
    void addPageEntries();
    void addLinkEntries(const QString &link);
    void addImageEntries(const QString &image);
    void addSelectionEntries(const QString &selection, bool editable);
    void addEditEntries(int flags);

    QtWebBrowser &m_browser;
};
