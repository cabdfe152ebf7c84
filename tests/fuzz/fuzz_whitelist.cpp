// SPDX-FileCopyrightText: 2026 Ombrano developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The white list reader: any file's text gives the fields a plain reading
// of the rules gives, and a list of distinct addresses written as the
// window writes it reads back the same, with no entry twice.
#include "textcodec.h"
#include "whitelist.h"

#include <QSet>

#include <cstdint>
#include <cstdlib>

namespace {

// The rules read one character at a time: blanks before a field skipped;
// a quoted field runs to the next quote, the rest of it up to a comma or
// line end dropped; a field ends at a comma or a line end (CR LF, LF or
// CR); after a comma another field follows, even at the end.
QStringList reference(const QString &text)
{
    QStringList found;
    enum { Start, Plain, Quoted, AfterQuote } state = Start;
    QString field;
    bool pending = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (state == Quoted) {
            if (c == QLatin1Char('"'))
                state = AfterQuote;
            else
                field += c;
            continue;
        }
        if (c == QLatin1Char(',') || c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
            found.append(field);
            field.clear();
            state = Start;
            pending = c == QLatin1Char(',');
            if (c == QLatin1Char('\r') && i + 1 < text.size() && text.at(i + 1) == QLatin1Char('\n'))
                ++i;
            continue;
        }
        pending = true;
        if (state == Start && (c == QLatin1Char(' ') || c == QLatin1Char('\t')))
            continue;
        if (state == Start && c == QLatin1Char('"'))
            state = Quoted;
        else if (state != AfterQuote) {
            state = Plain;
            field += c;
        }
    }
    if (pending || state != Start)
        found.append(field);
    return found;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const QString text = textcodec::fromWindows1252(bytes);
    const QStringList fields = whitelist::fields(text);
    if (fields != reference(text))
        abort();

    // The distinct fields that a line can hold as it is, written one a
    // line with CR LF, read back as they were.
    QStringList entries;
    QSet<QString> seen;
    for (const QString &field : fields) {
        if (field.isEmpty() || field.contains(QLatin1Char(',')) || field.contains(QLatin1Char('\r'))
            || field.contains(QLatin1Char('\n')) || field.startsWith(QLatin1Char('"'))
            || field.startsWith(QLatin1Char(' ')) || field.startsWith(QLatin1Char('\t')) || seen.contains(field))
            continue;
        seen.insert(field);
        entries.append(field);
    }
    QString written;
    for (const QString &entry : entries)
        written += entry + QStringLiteral("\r\n");
    const QStringList back = whitelist::fields(textcodec::fromWindows1252(textcodec::toWindows1252(written)));
    if (back != entries || QSet<QString>(back.begin(), back.end()).size() != back.size())
        abort();
    return 0;
}
