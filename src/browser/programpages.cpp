// SPDX-FileCopyrightText: 2026 Ombrano developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "programpages.h"

#include "services.h"

#include <QDir>
#include <QFileInfo>
#include <QUrl>

bool isProgramFile(const Services &services, const QString &address)
{
    const QUrl url(address);
    const QString path = url.isLocalFile() ? url.toLocalFile() : address;
    if (!QFileInfo(path).isAbsolute())
        return false;
    const QString programPages = QFileInfo(services.sysFile(QString())).absoluteFilePath();
    return QDir::cleanPath(QFileInfo(path).absolutePath()) == QDir::cleanPath(programPages);
}
