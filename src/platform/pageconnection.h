// SPDX-FileCopyrightText: 2026 Ombrano developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>
#include <QUrl>

// How safe the connection of the page a control shows is, as the user is
// told it beside the address.
enum class ConnectionState {
    // The program's own pages, about:, data: and nothing at all, or a page
    // whose state is not known yet: no sign.
    None,
    // https with a certificate the engine trusts, and nothing insecure
    // loaded into it that the engine told of.
    Secure,
    // http, ftp, or a secure page the engine says loaded insecure content.
    NotSecure,
    // https whose certificate problem the user accepted for the session.
    AcceptedCertificate,
    // A file on this computer.
    LocalFile,
};

// One certificate of the chain the site presented, as text: the platform
// does not need the network module to carry it.
struct CertificateFacts {
    QString subject;
    QString issuer;
    QString validFrom;
    QString validUntil;
};

// What a control knows of its page's connection.
struct PageConnection {
    ConnectionState state = ConnectionState::None;
    QString host;
    // The user answered "Sim" to the question about this site's certificate
    // during this session.
    bool certificateAccepted = false;
    // The engine told that the page loaded content over an insecure
    // connection.
    bool insecureContent = false;
    // The chain the engine showed with the certificate problem, the site's
    // own first; empty where the engine gave none (a connection without
    // errors).
    QList<CertificateFacts> chain;
};

// The state of a page at this address: whether its site's certificate was
// accepted by the user and whether insecure content was loaded into it
// decide among the secure schemes.
ConnectionState connectionStateOf(const QUrl &address, bool certificateAccepted, bool insecureContent);

// The engine's console message tells that the page loaded (or shows) content
// that came over an insecure connection; a request the engine blocked or
// moved to a secure connection does not count.
bool isInsecureContentMessage(const QString &message);
