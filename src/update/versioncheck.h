// SPDX-FileCopyrightText: 2026 Ombrano developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

// How the update check reads and compares versions.
namespace versioncheck {

// The version page is read with a 16-bit signed count: its longest text is
// 32767 bytes. One byte more is enough to know it is too long, so no fetch
// reads further than this.
inline constexpr qsizetype pageByteLimit = 32768;

// The text the program writes for its own version: major, minor and
// revision (the fourth number) as plain decimal integers joined by ".";
// 9.0.0.1 gives "9.0.1".
QString localText(const QString &programVersion);

// The version page's bytes as text, one character per byte of the
// Windows-1252 code page. Throws Failure "Overflow" for a page longer than
// 32767 bytes.
QString pageText(const QByteArray &bytes);

// Whether the remote text names a newer version than the local one. Both
// are numbers joined by ".", compared number by number (a missing number
// counts as 0), so 9.0.10 is newer than 9.0.9 and 10.0.0 newer than 9.0.1;
// white space around a text is ignored. Throws Failure when the remote text
// is no version at all (empty, a web page, words).
bool isNewer(const QString &remote, const QString &local);

} // namespace versioncheck
