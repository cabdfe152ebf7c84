// SPDX-FileCopyrightText: 2026 Ombrano developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The version page's body: one character per byte up to 32767 bytes, each
// the byte's Windows-1252 character; a longer body is refused, never cut.
#include "failure.h"
#include "textcodec.h"
#include "versioncheck.h"

#include <cstdint>
#include <cstdlib>

namespace {

// Each byte's character, read one byte at a time.
const QString &characters()
{
    static const QString table = [] {
        QString all;
        for (int b = 0; b < 256; ++b)
            all += textcodec::fromWindows1252(QByteArray(1, char(b)));
        return all;
    }();
    return table;
}

// Every character is checked for short bodies; for long ones the length
// and the ends, which keeps the run fast.
void check(const QByteArray &bytes)
{
    QString text;
    bool refused = false;
    try {
        text = versioncheck::pageText(bytes);
    } catch (const Failure &) {
        refused = true;
    }
    if (refused != (bytes.size() > 32767))
        abort();
    if (refused)
        return;
    if (text.size() != bytes.size())
        abort();
    const qsizetype checked = bytes.size() > 4096 ? 1 : bytes.size();
    for (qsizetype i = 0; i < checked; ++i) {
        if (text.at(i) != characters().at(static_cast<unsigned char>(bytes.at(i))))
            abort();
    }
    if (!bytes.isEmpty() && text.back() != characters().at(static_cast<unsigned char>(bytes.back())))
        abort();
    if (bytes.size() > 4096)
        return;
    // The comparison of versions is an order: a text that is a version is
    // never newer than itself, and of two versions at most one is newer.
    // One that is no version fails, never crashes.
    const QString local = versioncheck::localText(text);
    try {
        if (versioncheck::isNewer(text, text))
            abort();
        if (versioncheck::isNewer(text, local) && versioncheck::isNewer(local, text))
            abort();
    } catch (const Failure &) { }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    check(bytes);
    // The same body padded to either side of the limit: the first byte
    // repeated, so the limit is met by every kind of content.
    if (size > 0) {
        const qsizetype tail = 32767 - bytes.size();
        if (tail >= 0) {
            check(bytes + QByteArray(tail, bytes.front()));
            check(bytes + QByteArray(tail + 1, bytes.back()));
        }
    }
    return 0;
}
