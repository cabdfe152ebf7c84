// SPDX-FileCopyrightText: 2026 Ombrano developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>
#include <QUrl>

#include <functional>

class QWebEngineView;

// The engine (Qt WebEngine 6.4) crashes the whole program when a page it
// made for a new window paints text or pictures before that page has loaded
// anything through the engine: it keeps no page settings for such a page,
// and reads them when it first paints. That is what a script does when it
// opens a blank window and writes into it. So the view of such a page stays
// hidden, and nothing is painted, until the page has gone to an address of
// its own; it shows from then on, while the rest of the page loads. A page
// whose first loading ends blank, written into or left for the opener to
// write into later, is loaded again with what it holds under its opener's
// address, as a written page takes its writer's address, so that the opener
// keeps its reach into it. Its scripts run a second time, and what the
// opener writes while it is loaded again is lost.
class HeldView : public QObject
{
    Q_OBJECT
public:
    // loading tells whether the control has a load of its own under way.
    HeldView(QWebEngineView *view, std::function<bool()> loading);

    // The view's page is one the engine has just made for a new window.
    void hold(const QUrl &openerAddress);
    // The page reported a title or progress: it may have arrived.
    void showOnArrival();
    // The page's loading ended on this address.
    void settle(const QUrl &loaded);

private:
    enum class Rewrite { None, Reloading, Writing };

    void loadWrittenMarkup();
    void rewrite(const QString &markup);
    void release();

    QWebEngineView *m_view;
    std::function<bool()> m_loading;
    bool m_held = false;
    Rewrite m_rewrite = Rewrite::None;
    QString m_writtenMarkup;
    QUrl m_openerAddress;
};
