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

bool isNewer(const QString &remote, const QString &local)
{
    return QString::compare(remote, local, Qt::CaseSensitive) > 0;
}

} // namespace versioncheck
