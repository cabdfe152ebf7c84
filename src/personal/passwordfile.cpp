// SPDX-FileCopyrightText: 2026 Ombrano developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "passwordfile.h"

#include "failure.h"
#include "textcodec.h"

#include <QSaveFile>

namespace passwordfile {

QString path(const QString &programFolder)
{
    return programFolder + QStringLiteral("/pass.spg");
}

void write(const QString &path, const QString &text)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        throw Failure(QStringLiteral("Não foi possível abrir %1: %2").arg(path, file.errorString()));
    if (!file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner))
        throw Failure(QStringLiteral("Não foi possível proteger %1: %2").arg(path, file.errorString()));
    const QByteArray bytes = textcodec::toWindows1252(text);
    if (file.write(bytes) != bytes.size() || !file.commit())
        throw Failure(QStringLiteral("Não foi possível escrever %1: %2").arg(path, file.errorString()));
}

} // namespace passwordfile
