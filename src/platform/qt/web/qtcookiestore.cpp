// SPDX-FileCopyrightText: 2026 Ombrano developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "qtcookiestore.h"

#include "qtwebbrowser.h"
#include "qtwebbrowserfactory.h"

#include <QDir>
#include <QFileInfo>
#include <QWebEngineCookieStore>
#include <QWebEngineProfile>

namespace {

// The files the program has open, by their real paths.
QStringList openFiles()
{
    QStringList paths;
    const QDir descriptors(QStringLiteral("/proc/self/fd"));
    for (const QFileInfo &link : descriptors.entryInfoList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot))
        paths.append(link.symLinkTarget());
    return paths;
}

// What the engine's databases open beside themselves while they write.
const QStringList databaseCompanions {QStringLiteral("-journal"), QStringLiteral("-wal"), QStringLiteral("-shm")};

} // namespace

QtCookieStore::QtCookieStore(QtWebBrowserFactory &browsers, QString profileRoot, QString cookieSubfolder) :
    m_browsers(browsers), m_profileRoot(std::move(profileRoot)), m_cookieSubfolder(std::move(cookieSubfolder))
{ }

void QtCookieStore::deleteAllCookies()
{
    m_browsers.profile()->cookieStore()->deleteAllCookies();
}

bool QtCookieStore::isEngineFile(const QString &path) const
{
    const QWebEngineProfile *profile = m_browsers.profile();
    if (profile->isOffTheRecord())
        return false;
    const QFileInfo file(path);
    const QString folder = QFileInfo(profile->persistentStoragePath()).canonicalFilePath();
    const QString fileFolder = file.absoluteDir().canonicalPath();
    if (folder.isEmpty() || fileFolder != folder)
        return false;
    QString name = file.fileName();
    for (const QString &companion : databaseCompanions) {
        if (name.endsWith(companion))
            name.chop(companion.size());
    }
    const QStringList open = openFiles();
    return open.contains(fileFolder + QLatin1Char('/') + file.fileName())
        || open.contains(fileFolder + QLatin1Char('/') + name);
}
