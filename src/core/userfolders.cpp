// SPDX-FileCopyrightText: 2026 Ombrano developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "userfolders.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryFile>

#include <pwd.h>
#include <unistd.h>

QString loginName()
{
    const passwd *entry = getpwuid(geteuid());
    return entry ? QString::fromLocal8Bit(entry->pw_name) : QString();
}

QString profileRoot()
{
    QString root = QFileInfo(QDir::homePath()).absolutePath();
    if (!root.endsWith(QLatin1Char('/')))
        root += QLatin1Char('/');
    return root;
}

QString cookieSubfolder()
{
    return QStringLiteral("/.local/share/Ombrano/Cookies/");
}

QString cookieFolder()
{
    return profileRoot() + loginName() + cookieSubfolder();
}

QString dataFolderFor(const QString &programFolder, const QString &userFolder)
{
    // Making a file is the only sure test: permissions alone say nothing of a
    // read-only mount, and nothing at all when running as root.
    QTemporaryFile probe(programFolder + QStringLiteral("/.write-test-XXXXXX"));
    if (!programFolder.isEmpty() && probe.open())
        return programFolder;
    QDir().mkpath(userFolder);
    return userFolder;
}

QString executableFolder()
{
    return QCoreApplication::applicationDirPath();
}

QString pictureCacheFolder()
{
    const QString cache = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    return cache.isEmpty() ? QString() : cache + QStringLiteral("/pictures");
}
