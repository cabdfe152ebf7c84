// SPDX-FileCopyrightText: 2026 Ombrano developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "crashpage.h"

#include "qtwebbrowser.h"

#include <QUrl>
#include <QWebEngineLoadingInfo>

#include <utility>

namespace {

QString reasonText(QWebEnginePage::RenderProcessTerminationStatus status)
{
    switch (status) {
    case QWebEnginePage::CrashedTerminationStatus:
        return QStringLiteral("o processo que a mostrava falhou");
    case QWebEnginePage::KilledTerminationStatus:
        return QStringLiteral("o processo que a mostrava foi terminado (por exemplo, por falta de memória)");
    default:
        return QStringLiteral("o processo que a mostrava terminou de forma anormal");
    }
}

QString crashHtml(const QString &address, const QString &reason)
{
    const QString shown = address.toHtmlEscaped();
    return QStringLiteral("<!DOCTYPE html><html lang=\"pt-PT\"><head><meta charset=\"utf-8\">"
                          "<title>A página deixou de funcionar</title>"
                          "<style>body{font-family:sans-serif;margin:1.5em;color:#222}h1{font-size:1.3em;margin-top:0}"
                          "a#recarregar{display:inline-block;margin:.2em 0 1em;padding:.4em 1em;border:1px solid #888;"
                          "border-radius:4px;background:#eee;color:#000;text-decoration:none}small{color:#555}</style>"
                          "</head><body>"
                          "<h1>A página deixou de funcionar</h1>"
                          "<p>A página <b>%1</b> deixou de responder: %2.</p>"
                          "<a id=\"recarregar\" href=\"%3\">Recarregar a página</a>"
                          "<p><small>Se o problema se repetir, feche outras janelas e tente mais tarde.</small></p>"
                          "</body></html>")
        .arg(shown, reason.toHtmlEscaped(), shown);
}

} // namespace

CrashPage::CrashPage(QtWebBrowser &browser) : QObject(&browser), m_browser(browser)
{
    QWebEnginePage *page = browser.page();
    connect(page, &QWebEnginePage::renderProcessTerminated, this,
            [this](QWebEnginePage::RenderProcessTerminationStatus status) { onTerminated(status); });
    connect(page, &QWebEnginePage::loadStarted, this, [this] {
        // Any load but the message's own is the user going somewhere: a
        // later death is a new one.
        if (m_ownLoadPending)
            m_ownLoadPending = false;
        else
            m_showing = false;
    });
    // Reported once the message is in, after the window has taken the
    // page's end of loading: the error list then shows in front.
    connect(page, &QWebEnginePage::loadingChanged, this, [this](const QWebEngineLoadingInfo &info) {
        if (info.status() != QWebEngineLoadingInfo::LoadStartedStatus && !m_pendingReport.isEmpty())
            emit m_browser.problemReported(std::exchange(m_pendingReport, QString()));
    });
}

bool CrashPage::reloadDeadPage()
{
    if (!m_showing || m_deadAddress.isEmpty())
        return false;
    // Whatever loads first now is the user's going back to the page.
    m_showing = false;
    m_ownLoadPending = false;
    m_browser.Navigate(m_deadAddress);
    return true;
}

void CrashPage::onTerminated(QWebEnginePage::RenderProcessTerminationStatus status)
{
    // A normal end is a page being closed.
    if (status == QWebEnginePage::NormalTerminationStatus)
        return;
    const QString reason = reasonText(status);
    if (!m_showing)
        m_deadAddress = m_browser.LocationURL();
    const QString report = QStringLiteral("A página %1 deixou de funcionar: %2.").arg(m_deadAddress, reason);
    // The message's own renderer died too: showing it again could go on
    // for ever.
    if (m_showing) {
        emit m_browser.problemReported(report);
        return;
    }
    m_pendingReport = report;
    m_showing = true;
    m_ownLoadPending = true;
    // Under the dead page's address, so that the control still names it
    // and the link may load it again, a local file included.
    m_browser.page()->setHtml(crashHtml(m_deadAddress, reason), QUrl(m_deadAddress));
}
