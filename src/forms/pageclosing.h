// SPDX-FileCopyrightText: 2026 Ombrano developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QObject>

#include <functional>

class QCloseEvent;
class QWidget;
class WebBrowser;

// Lets a window that hosts a page close only once its page has let go: a
// page that asks before it is left has the user asked first. Made by the
// window, which it belongs to.
class PageCloseGuard : public QObject
{
    Q_OBJECT
public:
    PageCloseGuard(QWidget &window, WebBrowser &page);

    // For the window's closeEvent: true when the window may close now (the
    // page has let go). Otherwise the event is ignored and the page asked;
    // once it lets go the window is closed again (its frame, inside the
    // main frame), and stays open if the user keeps the page.
    bool mayClose(QCloseEvent *event);

private:
    QWidget &m_window;
    WebBrowser &m_page;
    bool m_asking = false;
};

// Asks each page in turn whether it may be closed, the next once the one
// before has answered, and runs allAgreed once all have let go (a page
// that goes away meanwhile counts as letting go). One "Cancelar" ends the
// round: allAgreed never runs and the pages that had let go forget it, so
// that closing them later asks again. Only one round runs at a time under
// an owner: returns false, asking nothing, while one is under way. The
// round belongs to the owner and ends with it.
bool askPagesInTurn(const QList<WebBrowser *> &pages, QObject &owner, std::function<void()> allAgreed);

// True when every one of the pages has let go.
bool allPagesAgreed(const QList<WebBrowser *> &pages);
