// SPDX-FileCopyrightText: 2026 Ombrano developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "passwordfile.h"

#include "textcodec.h"

namespace passwordfile {

QString path(const QString &programFolder)
{
    return programFolder + QStringLiteral("/pass.spg");
}

void write(const QString &path, const QString &text)
{
    textcodec::writeTextFile(path, text);
}

} // namespace passwordfile
