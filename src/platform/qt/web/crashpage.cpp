// SPDX-FileCopyrightText: 2026 Ombrano developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "crashpage.h"

#include "qtwebbrowser.h"

#include <QUrl>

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
}

void CrashPage::onTerminated(QWebEnginePage::RenderProcessTerminationStatus status)
{
    // A normal end is a page being closed.
    if (status == QWebEnginePage::NormalTerminationStatus)
        return;
    const QString reason = reasonText(status);
    if (!m_showing)
        m_deadAddress = m_browser.LocationURL();
    emit m_browser.problemReported(QStringLiteral("A página %1 deixou de funcionar: %2.").arg(m_deadAddress, reason));
    // The message's own renderer died too: showing it again could go on
    // for ever.
    if (m_showing)
        return;
    m_showing = true;
    m_ownLoadPending = true;
    // Under the dead page's address, so that the control still names it
    // and the link may load it again, a local file included.
    m_browser.page()->setHtml(html(m_deadAddress, reason), QUrl(m_deadAddress));
}

QString CrashPage::html(const QString &address, const QString &reason)
{
    const QString shown = address.toHtmlEscaped();
    return QStringLiteral(
               "<!DOCTYPE html><html lang=\"pt-PT\"><head><meta charset=\"utf-8\">"
               "<title>A página deixou de funcionar</title>"
               "<style>body{font-family:sans-serif;margin:3em;color:#222}"
               "h1{font-size:1.5em}a#recarregar{display:inline-block;margin-top:1em;padding:.4em 1em;"
               "border:1px solid #888;border-radius:4px;background:#eee;color:#000;text-decoration:none}"
               "</style></head><body>"
               "<h1>A página deixou de funcionar</h1>"
               "<p>A página <b>%1</b> deixou de responder: %2.</p>"
               "<p>Pode voltar a carregá-la. Se o problema se repetir, feche outras janelas e tente mais tarde.</p>"
               "<a id=\"recarregar\" href=\"%3\">Recarregar a página</a>"
               "</body></html>")
        .arg(shown, reason.toHtmlEscaped(), shown);
}
