// SPDX-FileCopyrightText: 2026 Ombrano developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The page zoom every web browser control shares: the per-site levels it
// follows and the steps the user takes.
#include "webbrowser.h"

#include "zoomlevels.h"

#include <QUrl>
#include <QWheelEvent>

namespace {

// What one notch of a mouse wheel turns; a touchpad sends parts of it.
constexpr int wheelNotch = 120;

} // namespace

void WebBrowser::useZoomLevels(ZoomLevels *levels)
{
    if (m_zoomLevels)
        disconnect(m_zoomLevels, nullptr, this, nullptr);
    m_zoomLevels = levels;
    if (levels) {
        connect(levels, &ZoomLevels::changed, this, [this](const QString &site, int percent) {
            if (site == m_zoomSite)
                showZoom(percent);
        });
    }
}

ZoomLevels *WebBrowser::zoomLevels() const
{
    return m_zoomLevels;
}

void WebBrowser::followSiteZoom(const QString &address)
{
    const QString site = ZoomLevels::siteOf(address);
    const QString page = QUrl(address).adjusted(QUrl::RemoveFragment).toString();
    // A page of no site keeps what the user gave it while it is shown.
    if (site.isEmpty() && m_zoomSite.isEmpty() && page == m_zoomPage)
        return;
    m_zoomSite = site;
    m_zoomPage = page;
    showZoom(m_zoomLevels ? m_zoomLevels->level(site) : ZoomLevels::normal);
}

void WebBrowser::zoomIn()
{
    zoomTo(ZoomLevels::stepUp(zoomPercent()));
}

void WebBrowser::zoomOut()
{
    zoomTo(ZoomLevels::stepDown(zoomPercent()));
}

void WebBrowser::zoomReset()
{
    zoomTo(ZoomLevels::normal);
}

void WebBrowser::zoomTo(int percent)
{
    if (m_zoomLevels && !m_zoomSite.isEmpty())
        m_zoomLevels->setLevel(m_zoomSite, percent);
    else
        showZoom(percent);
}

void WebBrowser::showZoom(int percent)
{
    percent = ZoomLevels::bounded(percent);
    // Asking the engine costs a message to the page's renderer, which a
    // page already at the level does without: most pages on the way of the
    // start are at 100 %.
    if (percent == zoomPercent())
        return;
    setPageZoom(percent);
    emit zoomChanged(percent);
}

bool WebBrowser::takeZoomWheel(QWheelEvent *event)
{
    if (!(event->modifiers() & Qt::ControlModifier) || event->angleDelta().y() == 0)
        return false;
    event->accept();
    // A turn the other way starts afresh.
    if ((m_wheelTurn > 0) != (event->angleDelta().y() > 0))
        m_wheelTurn = 0;
    m_wheelTurn += event->angleDelta().y();
    while (qAbs(m_wheelTurn) >= wheelNotch) {
        const bool up = m_wheelTurn > 0;
        m_wheelTurn += up ? -wheelNotch : wheelNotch;
        up ? zoomIn() : zoomOut();
    }
    return true;
}
