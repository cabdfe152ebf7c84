// SPDX-FileCopyrightText: 2026 Ombrano developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "pageconnection.h"

ConnectionState connectionStateOf(const QUrl &address, bool certificateAccepted, bool insecureContent)
{
    const QString scheme = address.scheme().toLower();
    if (scheme == QLatin1String("file"))
        return ConnectionState::LocalFile;
    if (scheme == QLatin1String("http") || scheme == QLatin1String("ftp") || scheme == QLatin1String("ws"))
        return ConnectionState::NotSecure;
    if (scheme == QLatin1String("https") || scheme == QLatin1String("wss")) {
        // Insecure content weighs more than an accepted certificate: both
        // are told in the connection's window, the sign shows the worse.
        if (insecureContent)
            return ConnectionState::NotSecure;
        return certificateAccepted ? ConnectionState::AcceptedCertificate : ConnectionState::Secure;
    }
    return ConnectionState::None;
}

bool isInsecureContentMessage(const QString &message)
{
    // The engine's words, which it gives in English whatever the page's
    // language: "Mixed Content: The page at '...' was loaded over HTTPS, but
    // requested an insecure image '...'. This content should also be served
    // over HTTPS." A blocked request ends "This request has been blocked",
    // one sent securely instead "...was automatically upgraded to HTTPS".
    if (!message.startsWith(QLatin1String("Mixed Content:")))
        return false;
    return !message.contains(QLatin1String("has been blocked"), Qt::CaseInsensitive)
        && !message.contains(QLatin1String("automatically upgraded"), Qt::CaseInsensitive);
}
