// SPDX-FileCopyrightText: 2026 Ombrano developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "beat.h"
#include "clock.h"
#include "errorlistreporter.h"
#include "filedialogs.h"
#include "filesessionstore.h"
#include "lazybeep.h"
#include "lazymediaplayer.h"
#include "mediamodule.h"
#include "desktopservices.h"
#include "qthttpfetch.h"
#include "messagebox.h"
#include "networkconnection.h"
#include "ombrano.h"
#include "program.h"
#include "qtcookiestore.h"
#include "qtwebbrowserfactory.h"
#include "services.h"
#include "shell.h"
#include "sqlitehistorystore.h"
#include "sqlitesettingsstore.h"
#include "windowregistry.h"
#include "zoomlevels.h"

#include <memory>
#include <thread>

// The real services of the running program.
class ProgramServices
{
public:
    struct Places {
        QString settingsFile; // the settings store; the open browser windows are kept beside it
        QString profileFolder; // the web engine's profile (cookies among it)
        QString programFolder; // the folder holding SysFiles
        QString userDataFolder; // the user's data folder, used when the program folder cannot be written
        QString pictureFolder = {}; // where the image buttons' pictures are kept; empty: nowhere
    };
    // The user's own places, as the program uses them.
    static Places userPlaces();

    explicit ProgramServices(const Places &places);
    ~ProgramServices();

    Services &services() { return *m_services; }
    // What the user should learn at start-up about the services' state.
    QStringList notices() const;
    // The pictures the first windows draw, read while the services were made.
    const FirstPictures &firstPictures() const { return m_firstPictures; }

private:
    // What the engine's profile is made with comes first.
    QtMessageBox m_messages;
    QtFileDialogs m_dialogs;
    OpenBrowsers m_openBrowsers;
    FirstPictures m_firstPictures;
    // Started just before the engine, and runs while it starts (see the
    // constructor). Joined on the way out too, should making the rest fail:
    // a thread still running when its object goes would end the program.
    std::jthread m_firstWindowsPrepared;
    std::unique_ptr<QtWebBrowserFactory> m_browsers;
    // Opened once the engine has started: its database driver is loaded by
    // then, on the thread above.
    SqliteSettingsStore m_settings;
    ZoomLevels m_zoom {m_settings};
    FileSessionStore m_session;
    SqliteHistoryStore m_history;
    DesktopShell m_shell;
    QtProgram m_program;
    SystemClock m_clock;
    NetworkConnection m_connection;
    QtHttpFetch m_http;
    Beat m_beat;
    // The real player and beep, loaded from beside the program when it
    // first plays or beeps.
    MediaModule m_media;
    LazyBeep m_beep {m_media};
    LazyMediaPlayer m_player {m_media, m_beat};
    std::unique_ptr<QtCookieStore> m_cookies;
    std::unique_ptr<WindowRegistry> m_windows;
    std::unique_ptr<ErrorListReporter> m_errors;
    std::unique_ptr<Services> m_services;
};
