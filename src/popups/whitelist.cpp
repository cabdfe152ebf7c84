// SPDX-FileCopyrightText: 2026 Ombrano developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "whitelist.h"

#include "failure.h"
#include "textcodec.h"

#include <QFile>

namespace whitelist {

namespace {

bool isLineEnd(QChar c)
{
    return c == QLatin1Char('\r') || c == QLatin1Char('\n');
}

bool isBlank(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('\t');
}

// Moves past one line end: CR LF, LF or CR.
qsizetype pastLineEnd(const QString &text, qsizetype at)
{
    if (text.at(at) == QLatin1Char('\r') && at + 1 < text.size() && text.at(at + 1) == QLatin1Char('\n'))
        return at + 2;
    return at + 1;
}

} // namespace

QString path(const QString &programFolder)
{
    return programFolder + QStringLiteral("/Whitelst.txt");
}

QStringList fields(const QString &text)
{
    QStringList found;
    const qsizetype end = text.size();
    qsizetype at = 0;
    // After a comma another field follows, even at the end of the text.
    bool afterComma = false;
    while (at < end || afterComma) {
        while (at < end && isBlank(text.at(at)))
            ++at;
        QString field;
        if (at < end && text.at(at) == QLatin1Char('"')) {
            const qsizetype close = text.indexOf(QLatin1Char('"'), at + 1);
            const qsizetype stop = close < 0 ? end : close;
            field = text.mid(at + 1, stop - at - 1);
            at = close < 0 ? end : close + 1;
            while (at < end && text.at(at) != QLatin1Char(',') && !isLineEnd(text.at(at)))
                ++at;
        } else {
            const qsizetype start = at;
            while (at < end && text.at(at) != QLatin1Char(',') && !isLineEnd(text.at(at)))
                ++at;
            field = text.mid(start, at - start);
        }
        found.append(field);
        afterComma = at < end && text.at(at) == QLatin1Char(',');
        if (at < end)
            at = afterComma ? at + 1 : pastLineEnd(text, at);
    }
    return found;
}

QStringList read(const QString &path)
{
    if (!QFile::exists(path)) {
        textcodec::writeTextFile(path, QString());
        return {};
    }
    return fields(textcodec::readTextFile(path));
}

void write(const QString &path, const QStringList &entries)
{
    QString text;
    for (const QString &entry : entries)
        text += entry + QStringLiteral("\r\n");
    textcodec::writeTextFile(path, text);
}

} // namespace whitelist
