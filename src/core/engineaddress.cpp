// SPDX-FileCopyrightText: 2026 Ombrano developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "engineaddress.h"

#include "failure.h"

#include <QFileInfo>

QString aboutPageHtml(const QString &address)
{
    const QString text = address.mid(int(qstrlen("about:")));
    return QStringLiteral("<!DOCTYPE html><html><head><meta charset=\"utf-8\"><title>%1</title></head>"
                          "<body>%2</body></html>")
        .arg(address.toHtmlEscaped(), text.toHtmlEscaped());
}

bool isAboutAddress(const QString &address)
{
    return address.startsWith(QLatin1String("about:"), Qt::CaseInsensitive);
}

bool isBlankAddress(const QUrl &url)
{
    return url.isEmpty() || url == QUrl(QStringLiteral("about:blank"));
}

QUrl addressToUrl(const QString &address)
{
    const QString text = address.trimmed();
    if (text.isEmpty())
        throw Failure(QStringLiteral("Endereço vazio"));
    if (isAboutAddress(text))
        return QUrl(text);
    const QFileInfo file(text);
    if (file.isAbsolute())
        return QUrl::fromLocalFile(file.absoluteFilePath());
    const QUrl url = QUrl::fromUserInput(text);
    const QString scheme = url.scheme().toLower();
    // The engine ignores a web address without a host, and no longer speaks
    // FTP at all: it would neither load nor report anything.
    const bool web = scheme == QLatin1String("http") || scheme == QLatin1String("https");
    if (!url.isValid() || (web && url.host().isEmpty()) || scheme == QLatin1String("ftp"))
        throw Failure(QStringLiteral("Endereço inválido: %1").arg(address));
    return url;
}
