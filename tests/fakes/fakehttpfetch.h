// SPDX-FileCopyrightText: 2026 Ombrano developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "httpfetch.h"

#include <QList>
#include <QPointer>
#include <QStringList>

// Records each fetch and answers it only when a test says so, as the
// network would, later.
class FakeHttpFetch : public HttpFetch
{
public:
    struct Request {
        QUrl address;
        qsizetype byteLimit;
        QPointer<QObject> context;
        Done done;
    };

    void get(const QUrl &address, qsizetype byteLimit, QObject *context, Done done) override;

    // Every address asked for, in order, answered or not.
    QStringList addresses;
    // Asked for and not yet answered, the oldest first.
    QList<Request> pending;

    // Answers the oldest request with the body, cut at its limit as the real
    // fetch reads no further.
    void answer(const QByteArray &body);
    // Fails the oldest request with the description.
    void fail(const QString &description);

private:
    void reply(const HttpAnswer &answer);
};
