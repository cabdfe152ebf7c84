// SPDX-FileCopyrightText: 2026 Ombrano developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The enciphered password list, "pass.spg" in the program folder, in
// Windows-1252.
namespace passwordfile {

QString path(const QString &programFolder);

// Replaces the file as a whole: the new content goes to a temporary file
// beside it, which then takes the file's place, so a failed write or a
// crash leaves the old list as it was. Only the user may read it. Throws
// Failure when it cannot be written.
void write(const QString &path, const QString &text);

} // namespace passwordfile
