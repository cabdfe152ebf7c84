// SPDX-FileCopyrightText: 2026 Ombrano developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QHash>
#include <QList>
#include <QSslCertificate>
#include <QString>
#include <QUrl>
#include <QWebEnginePage>

#include <optional>

// What the user answered to the engine's questions, kept for the rest of the
// session and shared by every window: the sites whose certificate problems
// they accepted, and their yes or no to what a site asked to use.
class SessionAnswers
{
public:
    bool certificateAccepted(const QString &host) const { return m_acceptedHosts.contains(host.toLower()); }
    // Keeps the site as accepted with the chain the engine showed when the
    // user said yes: the engine itself remembers the answer and sends no
    // new problem on a reload, so this is where the page's state is learnt
    // from afterwards.
    void acceptCertificates(const QString &host, const QList<QSslCertificate> &chain)
    {
        m_acceptedHosts.insert(host.toLower(), chain);
    }
    // The chain kept with the site's accepted state; empty for a site not
    // accepted.
    QList<QSslCertificate> acceptedChain(const QString &host) const { return m_acceptedHosts.value(host.toLower()); }

    // The answer given for this site (its origin) and this use; none yet
    // when the user was never asked.
    std::optional<bool> permission(const QUrl &origin, QWebEnginePage::Feature feature) const;
    void rememberPermission(const QUrl &origin, QWebEnginePage::Feature feature, bool granted);

private:
    static QString permissionKey(const QUrl &origin, QWebEnginePage::Feature feature);

    QHash<QString, QList<QSslCertificate>> m_acceptedHosts;
    QHash<QString, bool> m_permissions;
};
