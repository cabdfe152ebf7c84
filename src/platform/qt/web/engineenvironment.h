// SPDX-FileCopyrightText: 2026 Ombrano developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QWebEngineProfile;

// Turns off the web engine's sandbox where it cannot run (as root), its
// graphics acceleration where no display is attached, and draws pages in
// software where there is no graphics device; makes it speak Portuguese of
// Portugal whatever LANG says; points it at the folder of its spelling
// dictionaries (see dictionaryFolder), or logs once that there is no
// Portuguese dictionary. Runs before the application object is made.
void prepareWebEngineEnvironment();

// The language typed text is checked in; its dictionary is the file of that
// name with ".bdic" in the engine's dictionary folder.
QString spellingLanguage();

// The engine reads its spelling dictionaries from one folder only: the one
// the environment names (QTWEBENGINE_DICTIONARIES_PATH, which may be the
// user's own) when it holds the Portuguese dictionary, else the program's own
// "qtwebengine_dictionaries" in its folder when that holds it; empty when
// neither does.
QString dictionaryFolder(const QString &named, const QString &programFolder);

// Checks the spelling of what is typed into the profile's pages in
// Portuguese of Portugal when prepareWebEngineEnvironment found the
// dictionary; leaves checking off otherwise.
void checkSpelling(QWebEngineProfile &profile);

// How old the engine is: Qt WebEngine's version, the Chromium version it is
// built on, and the Chromium version whose security fixes it carries. Known
// without starting the engine.
struct EngineVersions {
    QString webEngine;
    QString chromium;
    QString securityPatch;
};
EngineVersions engineVersions();
