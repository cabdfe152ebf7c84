// SPDX-FileCopyrightText: 2026 Ombrano developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class Beat;
class Beep;
class Clock;
class Connection;
class CookieStore;
class ErrorReporter;
class FileDialogs;
class HistoryStore;
class HttpFetch;
class MediaPlayer;
class MessageBox;
class OpenBrowsers;
class Program;
class SessionStore;
class SettingsStore;
class Shell;
class WebBrowserFactory;
class WindowRegistry;
class ZoomLevels;

// The platform facilities a window may use, handed to every window's
// constructor. The program builds real ones; a test builds fakes.
struct Services {
    SettingsStore &settings;
    // The open browser windows, kept for a start after a crash.
    SessionStore &session;
    MessageBox &messages;
    Shell &shell;
    FileDialogs &dialogs;
    WebBrowserFactory &browsers;
    OpenBrowsers &openBrowsers;
    Program &program;
    WindowRegistry &windows;
    ErrorReporter &errors;
    Clock &clock;
    Connection &connection;
    HttpFetch &http;
    CookieStore &cookies;
    // Every page visited, kept across runs.
    HistoryStore &history;
    // The one timer that windows' periodic timers ride on.
    Beat &beat;
    // The system's beep.
    Beep &beep;
    // The player window's media player.
    MediaPlayer &player;
    // The pages' zoom, kept per site.
    ZoomLevels &zoom;
    // The folder of the program; SysFiles lies in it.
    QString programFolder;
    // The folder of the files the program writes for the user (the white
    // list, the password list, the saved source text): the program folder
    // when it can be written, else the user's own data folder.
    QString dataFolder;

    QString sysFile(const QString &name) const { return programFolder + QStringLiteral("/SysFiles/") + name; }
    QString dataFile(const QString &name) const { return dataFolder + QLatin1Char('/') + name; }
};
