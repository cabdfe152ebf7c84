// SPDX-FileCopyrightText: 2026 Ombrano developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "httpfetch.h"

#include <QNetworkAccessManager>

#include <chrono>

class QtHttpFetch : public HttpFetch
{
public:
    // A fetch that has not ended within timeOut fails.
    explicit QtHttpFetch(std::chrono::milliseconds timeOut = std::chrono::seconds(15));

    void get(const QUrl &address, qsizetype byteLimit, QObject *context, Done done) override;

private:
    QNetworkAccessManager m_network;
    std::chrono::milliseconds m_timeOut;
};
