// SPDX-FileCopyrightText: 2026 Ombrano developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <QUrl>

#include <chrono>
#include <functional>
#include <optional>

class QObject;

// What one fetch brought back.
struct HttpAnswer {
    // The body, never more than the byte limit of the request.
    QByteArray body;
    // The body went on past the limit; the rest was not read.
    bool bodyGoesOn = false;
    // Why the fetch failed (no connection, host not found, time-out, an HTTP
    // error status); nothing when the body arrived.
    std::optional<QString> error;
};

// Fetches one address over plain HTTP without blocking the windows.
class HttpFetch
{
public:
    using Done = std::function<void(const HttpAnswer &)>;

    virtual ~HttpFetch() = default;

    // Starts a GET of the address, reading at most byteLimit bytes of its
    // body. done runs once, later, on this thread, with the answer; it does
    // not run once context is gone, which also abandons the fetch.
    virtual void get(const QUrl &address, qsizetype byteLimit, QObject *context, Done done) = 0;
};
