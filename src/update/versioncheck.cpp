// SPDX-FileCopyrightText: 2026 Ombrano developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "versioncheck.h"

#include "failure.h"
#include "textcodec.h"

#include <QStringList>

namespace versioncheck {

QString localText(const QString &programVersion)
{
    const QStringList numbers = programVersion.split(QLatin1Char('.'));
    const auto number = [&numbers](int index) { return QString::number(numbers.value(index).toInt()); };
    return number(0) + QLatin1Char('.') + number(1) + QLatin1Char('.') + number(3);
}

QString pageText(const QByteArray &bytes)
{
    if (bytes.size() > 32767)
        throw Failure(QStringLiteral("Overflow"));
    return textcodec::fromWindows1252(bytes);
}

namespace {

// The numbers of a version text, each without its leading zeros. They stay
// digit strings, so a number of any length compares without overflow.
QStringList numbers(const QString &text)
{
    QStringList parts = text.trimmed().split(QLatin1Char('.'));
    for (QString &part : parts) {
        if (part.isEmpty())
            return {};
        for (const QChar c : std::as_const(part)) {
            if (c < QLatin1Char('0') || c > QLatin1Char('9'))
                return {};
        }
        while (part.size() > 1 && part.front() == QLatin1Char('0'))
            part.remove(0, 1);
    }
    return parts;
}

int compareNumbers(const QString &a, const QString &b)
{
    if (a.size() != b.size())
        return a.size() < b.size() ? -1 : 1;
    return QString::compare(a, b);
}

} // namespace

bool isNewer(const QString &remote, const QString &local)
{
    const QStringList theirs = numbers(remote);
    if (theirs.isEmpty())
        throw Failure(QStringLiteral("The version page holds no version"));
    const QStringList ours = numbers(local);
    for (qsizetype i = 0; i < qMax(theirs.size(), ours.size()); ++i) {
        const int order = compareNumbers(theirs.value(i, QStringLiteral("0")), ours.value(i, QStringLiteral("0")));
        if (order != 0)
            return order > 0;
    }
    return false;
}

} // namespace versioncheck
