// SPDX-FileCopyrightText: 2026 Ombrano developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The file-name matcher: any pattern against any name ends, quickly, and
// agrees with the obvious cases.
#include "wildcard.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // The first zero byte splits the input into a pattern and a name.
    const QByteArray input(reinterpret_cast<const char *>(data), qsizetype(size));
    const qsizetype split = input.indexOf('\0');
    const QString pattern = QString::fromUtf8(split < 0 ? input : input.left(split));
    const QString name = QString::fromUtf8(split < 0 ? QByteArray() : input.mid(split + 1));
    const bool matched = wildcard::matches(pattern, name);
    wildcard::matchesAny(pattern, name);
    if (!wildcard::matches(QStringLiteral("*"), name))
        abort();
    // A pattern without wildcards matches itself in any case, and only
    // names equal to it without regard to case.
    if (!pattern.contains(QLatin1Char('*')) && !pattern.contains(QLatin1Char('?'))) {
        if (!wildcard::matches(pattern, pattern.toUpper()) && pattern.toUpper().size() == pattern.size()
            && pattern.toUpper().toCaseFolded() == pattern.toCaseFolded())
            abort();
        if (matched && name.toCaseFolded() != pattern.toCaseFolded() && !pattern.endsWith(QLatin1String(".*")))
            abort();
    }
    return 0;
}
