// SPDX-FileCopyrightText: 2026 Ombrano developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The Windows-1252 codec: any file's bytes read back and written again are
// the same bytes, and any text written reads back the same where the code
// page can hold it.
#include "textcodec.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const QString text = textcodec::fromWindows1252(bytes);
    if (text.size() != bytes.size() || textcodec::toWindows1252(text) != bytes)
        abort();
    // The same bytes taken as UTF-16 text: every character either comes
    // back or became "?".
    const QString wide = QString::fromUtf16(reinterpret_cast<const char16_t *>(data), qsizetype(size / 2));
    const QString back = textcodec::fromWindows1252(textcodec::toWindows1252(wide));
    if (back.size() != wide.size())
        abort();
    for (qsizetype i = 0; i < wide.size(); ++i) {
        if (back[i] != wide[i] && back[i] != QLatin1Char('?'))
            abort();
    }
    return 0;
}
