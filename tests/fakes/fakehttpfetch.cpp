// SPDX-FileCopyrightText: 2026 Ombrano developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "fakehttpfetch.h"

// Only queues the request; nothing is answered until a test calls answer or fail.
void FakeHttpFetch::get(const QUrl &address, qsizetype byteLimit, QObject *context, Done done)
{
    addresses.append(address.toString());
    pending.append({address, byteLimit, context, std::move(done)});
}

void FakeHttpFetch::answer(const QByteArray &body)
{
    Q_ASSERT(!pending.isEmpty());
    // Cuts the body to the oldest request's limit. With a limit of 100 and 150 bytes, 100 bytes
    // arrive and bodyGoesOn is true.
    const qsizetype limit = pending.first().byteLimit;
    HttpAnswer answer;
    answer.body = body.left(limit);
    answer.bodyGoesOn = body.size() > limit;
    reply(answer);
}

void FakeHttpFetch::fail(const QString &description)
{
    HttpAnswer answer;
    answer.error = description;
    reply(answer);
}

void FakeHttpFetch::reply(const HttpAnswer &answer)
{
    Q_ASSERT(!pending.isEmpty());
    // Answers in request order. The request is removed even when done is skipped because context
    // tests null.
    const Request request = pending.takeFirst();
    if (request.context)
        request.done(answer);
}
