// SPDX-FileCopyrightText: 2026 Ombrano developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

// The pop-up blocker's white list file: one address per line in
// Windows-1252 with CR LF, read back field by field.
namespace whitelist {

// "Whitelst.txt" in the program folder.
QString path(const QString &programFolder);

// The fields of the file's text, in order: a field ends at a comma or at
// the end of a line; blanks before it are skipped; one that begins with a
// double quote runs to the next double quote (across lines if need be) and
// is taken without the quotes, the rest up to the next comma or line end
// being dropped. An address holding a comma thus comes back as two fields.
QStringList fields(const QString &text);

// The file's fields. An absent file is created empty. Throws Failure when
// the file cannot be read (or, absent, created).
QStringList read(const QString &path);

// Replaces the file with one line per entry, as they are. The old file
// stays whole until the new one is complete, so a crash or a full disk
// never leaves half a list. Throws Failure when it cannot be written.
void write(const QString &path, const QStringList &entries);

} // namespace whitelist
