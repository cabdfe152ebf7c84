// SPDX-FileCopyrightText: 2026 Ombrano developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "qthttpfetch.h"

#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QTimer>

#include <memory>

namespace {

struct Transfer {
    qsizetype limit = 0;
    QPointer<QObject> context;
    HttpFetch::Done done;
    HttpAnswer answer;
    bool timedOut = false;
};

// Takes what has arrived, up to the limit; anything beyond it ends the
// transfer unread.
void readUpToLimit(QNetworkReply *reply, Transfer &transfer)
{
    transfer.answer.body += reply->read(transfer.limit - transfer.answer.body.size());
    if (reply->bytesAvailable() > 0 && !transfer.answer.bodyGoesOn) {
        transfer.answer.bodyGoesOn = true;
        reply->abort();
    }
}

std::optional<QString> failureOf(QNetworkReply *reply, const Transfer &transfer)
{
    if (transfer.timedOut)
        return QStringLiteral("The operation timed out");
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (status >= 400) {
        const QString reason = reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString();
        return QStringLiteral("The server answered %1 %2").arg(status).arg(reason).trimmed();
    }
    // Our own abort at the limit is no failure: the body is what was asked.
    if (transfer.answer.bodyGoesOn || reply->error() == QNetworkReply::NoError)
        return std::nullopt;
    return reply->errorString();
}

} // namespace

QtHttpFetch::QtHttpFetch(std::chrono::milliseconds timeOut) : m_timeOut(timeOut)
{ }

void QtHttpFetch::get(const QUrl &address, qsizetype byteLimit, QObject *context, Done done)
{
    QNetworkRequest request(address);
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    QNetworkReply *reply = m_network.get(request);
    // The reply keeps no more than the limit waiting to be read.
    reply->setReadBufferSize(byteLimit + 1);

    auto transfer = std::make_shared<Transfer>();
    transfer->limit = byteLimit;
    transfer->context = context;
    transfer->done = std::move(done);

    QObject::connect(reply, &QNetworkReply::readyRead, reply, [reply, transfer] { readUpToLimit(reply, *transfer); });
    QObject::connect(reply, &QNetworkReply::finished, reply, [reply, transfer] {
        reply->deleteLater();
        if (!transfer->answer.bodyGoesOn)
            readUpToLimit(reply, *transfer);
        transfer->answer.error = failureOf(reply, *transfer);
        if (transfer->answer.error)
            transfer->answer.body.clear();
        if (transfer->context)
            transfer->done(transfer->answer);
    });
    // One shot bounding the whole fetch; it goes with the reply.
    QTimer::singleShot(m_timeOut, reply, [reply, transfer] {
        transfer->timedOut = true;
        reply->abort();
    });
    if (context)
        QObject::connect(context, &QObject::destroyed, reply, [reply] { reply->abort(); });
}
