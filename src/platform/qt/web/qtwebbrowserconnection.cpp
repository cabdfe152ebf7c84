// SPDX-FileCopyrightText: 2026 Ombrano developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What the control tells of its page's connection.
#include "qtwebbrowser.h"

#include "qtwebbrowserfactory.h"
#include "sessionanswers.h"

#include <QDateTime>
#include <QSslCertificate>
#include <QWebEnginePage>

namespace {

QString dateText(const QDateTime &when)
{
    if (!when.isValid())
        return QString();
    return when.toUTC().toString(QStringLiteral("dd/MM/yyyy HH:mm 'UTC'"));
}

QList<CertificateFacts> factsOf(const QList<QSslCertificate> &chain)
{
    QList<CertificateFacts> facts;
    for (const QSslCertificate &certificate : chain) {
        facts.append({certificate.subjectDisplayName(), certificate.issuerDisplayName(),
                      dateText(certificate.effectiveDate()), dateText(certificate.expiryDate())});
    }
    return facts;
}

} // namespace

PageConnection QtWebBrowser::connection() const
{
    PageConnection connection;
    if (!m_aboutAddress.isEmpty())
        return connection;
    const QUrl address = page()->url();
    // The engine's page for a failed load (a refused certificate, a site
    // that does not answer) stands at the address: an error page, not the
    // site.
    if (!m_failedAddress.isEmpty() && address == m_failedAddress)
        return connection;
    connection.host = address.host();
    const bool secureScheme = address.scheme() == QLatin1String("https") || address.scheme() == QLatin1String("wss");
    const SessionAnswers &answers = m_factory.answers();
    connection.certificateAccepted = secureScheme && answers.certificateAccepted(connection.host);
    if (connection.certificateAccepted)
        connection.chain = factsOf(answers.acceptedChain(connection.host));
    connection.insecureContent = m_insecureContent;
    connection.state = connectionStateOf(address, connection.certificateAccepted, m_insecureContent);
    // The engine tells that a load failed only after its error page has
    // taken the address: a secure connection is claimed once the load has
    // ended without failing, never before.
    if (connection.state == ConnectionState::Secure && m_loading)
        connection.state = ConnectionState::None;
    return connection;
}

void QtWebBrowser::insecureContentSeen()
{
    if (m_insecureContent)
        return;
    m_insecureContent = true;
    emit connectionChanged();
}

void QtWebBrowser::certificateRefused(const QUrl &address)
{
    m_failedAddress = address;
    emit connectionChanged();
}
