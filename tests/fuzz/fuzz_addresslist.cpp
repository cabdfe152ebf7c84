// SPDX-FileCopyrightText: 2026 Ombrano developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The address list after a navigation: the address is on top, the first
// equal entry left its place, and nothing else moved or was lost.
#include "addresslist.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // Lines of UTF-8: the last is the address completed, the others the
    // list before. Short lines make equal entries likely.
    QStringList lines
        = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size)).split(QLatin1Char('\n'));
    const QString address = lines.takeLast();
    const QStringList before = lines;
    QStringList after = before;
    const qsizetype removed = addresslist::moveToTop(after, address);

    if (removed != before.indexOf(address) || after.isEmpty() || after.front() != address)
        abort();
    if (after.size() != before.size() + (removed < 0 ? 1 : 0))
        abort();
    // As many copies of the address as before, or one if it was absent.
    if (after.count(address) != qMax<qsizetype>(before.count(address), 1))
        abort();
    // The rest keeps its order: the list without its top and the list
    // before without the entry taken out are the same.
    QStringList rest = before;
    if (removed >= 0)
        rest.removeAt(removed);
    if (after.mid(1) != rest)
        abort();
    // Done again, the list does not change.
    QStringList again = after;
    if (addresslist::moveToTop(again, address) != 0 || again != after)
        abort();
    return 0;
}
