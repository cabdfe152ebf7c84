// SPDX-FileCopyrightText: 2026 Ombrano developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "programservices.h"

#include "product.h"
#include "userfolders.h"

#include <QDBusConnection>
#include <QFileInfo>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImageReader>
#include <QSqlDatabase>
#include <QStandardPaths>

namespace {

// What the first windows need and take long to find, found on a thread of
// its own while the web engine starts and mostly waits for its helper
// processes. Only what Qt lets any thread use: the pictures of the icon
// theme are not, since the desktop's own theme may look them up with
// objects of the thread that first asks.
void prepareForTheFirstWindows()
{
    // The settings store, opened once the engine has started, and the
    // history's writer take SQLite through Qt's database driver: loading it
    // and its library binds a couple of thousand symbols. A connection made
    // and dropped here leaves the driver loaded for them.
    const QString warming = QStringLiteral("ombrano-driver-warming");
    QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), warming);
    QSqlDatabase::removeDatabase(warming);
    // The first picture read (one of the style's, which the frame's menu
    // bar takes as it is made) loads every image format plugin and the
    // libraries they use.
    QImageReader::supportedImageFormats();
    // The menu bar and the first accessible name given both ask the session
    // bus; connecting to it, or finding there is none, is a wait.
    QDBusConnection::sessionBus();
    // The first text any window measures makes Qt list the system's fonts
    // through fontconfig and find the fonts that stand in for the window
    // font's missing letters; both are kept in the font database, which
    // every thread shares.
    QFontMetrics(QGuiApplication::font()).horizontalAdvance(QStringLiteral("Ficheiro"));
}

} // namespace

ProgramServices::Places ProgramServices::userPlaces()
{
    return {SqliteSettingsStore::defaultPath(), cookieFolder(), executableFolder(),
            QStandardPaths::writableLocation(QStandardPaths::AppDataLocation), pictureCacheFolder()};
}

ProgramServices::ProgramServices(const Places &places) :
    // Started before the engine, which mostly waits for its helper
    // processes while it starts; the thread works meanwhile.
    m_firstWindowsPrepared([this, folder = places.pictureFolder] {
        prepareForTheFirstWindows();
        m_firstPictures = readFirstPictures(folder);
    }),
    m_browsers(std::make_unique<QtWebBrowserFactory>(
        m_openBrowsers, m_dialogs, m_messages,
        QtWebBrowserFactory::Pages {places.programFolder + QStringLiteral("/SysFiles/") + product::welcomePage(),
                                    product::searchFrontPage()},
        places.profileFolder)),
    m_settings(places.settingsFile),
    m_session(QFileInfo(places.settingsFile).absolutePath() + QStringLiteral("/session.dat")),
    m_history(SqliteHistoryStore::pathBeside(places.settingsFile)), m_media(executableFolder()),
    m_cookies(std::make_unique<QtCookieStore>(*m_browsers, profileRoot(), cookieSubfolder())),
    m_windows(std::make_unique<WindowRegistry>()), m_errors(std::make_unique<ErrorListReporter>(*m_windows))
{
    m_services = std::make_unique<Services>(Services {
        .settings = m_settings,
        .session = m_session,
        .messages = m_messages,
        .shell = m_shell,
        .dialogs = m_dialogs,
        .browsers = *m_browsers,
        .openBrowsers = m_openBrowsers,
        .program = m_program,
        .windows = *m_windows,
        .errors = *m_errors,
        .clock = m_clock,
        .connection = m_connection,
        .http = m_http,
        .cookies = *m_cookies,
        .history = m_history,
        .beat = m_beat,
        .beep = m_beep,
        .player = m_player,
        .zoom = m_zoom,
        .programFolder = places.programFolder,
        .dataFolder = dataFolderFor(places.programFolder, places.userDataFolder),
    });
    m_history.onForgotten([this](const QStringList &addresses, bool all) {
        if (m_browsers)
            m_browsers->forgetVisited(addresses, all);
    });
    m_firstWindowsPrepared.join();
}

QStringList ProgramServices::notices() const
{
    return m_settings.notice().isEmpty() ? QStringList() : QStringList {m_settings.notice()};
}

ProgramServices::~ProgramServices()
{
    // Windows first; then the controls the engine opened on its own, before
    // the profile they belong to.
    m_windows.reset();
    m_cookies.reset();
    m_browsers.reset();
}
