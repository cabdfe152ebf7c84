// SPDX-FileCopyrightText: 2026 Ombrano developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "heldview.h"

#include "engineaddress.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QPointer>
#include <QWebEngineHistory>
#include <QWebEngineHistoryItem>
#include <QWebEnginePage>
#include <QWebEngineView>

#include <utility>

HeldView::HeldView(QWebEngineView *view, std::function<bool()> loading) :
    QObject(view), m_view(view), m_loading(std::move(loading))
{ }

void HeldView::hold(const QUrl &openerAddress)
{
    m_openerAddress = openerAddress;
    m_held = true;
    m_view->hide();
}

// A page that went to an address has its settings; the engine reports the
// arrival with a title and progress.
void HeldView::showOnArrival()
{
    if (m_held && m_rewrite == Rewrite::None && !isBlankAddress(m_view->page()->history()->currentItem().url()))
        release();
}

void HeldView::settle(const QUrl &loaded)
{
    if (!m_held || m_rewrite == Rewrite::Writing)
        return; // The write's answer shows the view.
    if (m_rewrite == Rewrite::Reloading) {
        if (loaded == m_openerAddress || (isBlankAddress(loaded) && isBlankAddress(m_openerAddress))) {
            if (m_writtenMarkup.isEmpty())
                release();
            else
                rewrite(std::exchange(m_writtenMarkup, QString()));
            return;
        }
        // Another load took the page over, from the opener's script.
        m_rewrite = Rewrite::None;
        m_writtenMarkup.clear();
    }
    if (!isBlankAddress(m_view->page()->url())) {
        release();
        return;
    }
    loadWrittenMarkup();
}

void HeldView::loadWrittenMarkup()
{
    const QPointer<HeldView> self(this);
    m_view->page()->toHtml([self](const QString &markup) {
        // A load of its own that began meanwhile settles the page instead.
        if (!self || !self->m_held || self->m_rewrite != Rewrite::None || self->m_loading()
            || !isBlankAddress(self->m_view->page()->url()))
            return;
        self->m_rewrite = Rewrite::Reloading;
        // The engine takes a page's markup as an address of at most 2 MB; a
        // larger one goes in by a write once the page is there.
        const QByteArray address = "data:text/html;charset=UTF-8," + markup.toUtf8().toPercentEncoding();
        const bool fits = address.size() < 2 * 1024 * 1024 - 1024;
        self->m_writtenMarkup = fits ? QString() : markup;
        self->m_view->page()->setHtml(fits ? markup : QString(), self->m_openerAddress);
    });
}

// The markup goes to the page as a JSON string: data, never code.
void HeldView::rewrite(const QString &markup)
{
    m_rewrite = Rewrite::Writing;
    const QString text = QString::fromUtf8(QJsonDocument(QJsonArray {markup}).toJson(QJsonDocument::Compact));
    const QPointer<HeldView> self(this);
    m_view->page()->runJavaScript(QStringLiteral("document.open(); document.write(") + text
                                      + QStringLiteral("[0]); document.close();"),
                                  [self](const QVariant &) {
                                      if (self && self->m_held)
                                          self->release();
                                  });
}

void HeldView::release()
{
    m_held = false;
    m_rewrite = Rewrite::None;
    m_writtenMarkup.clear();
    m_view->show();
}
