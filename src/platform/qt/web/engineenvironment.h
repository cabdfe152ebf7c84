// SPDX-FileCopyrightText: 2026 Ombrano developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// Turns off the web engine's sandbox where it cannot run (as root), its
// graphics acceleration where no display is attached, and draws pages in
// software where there is no graphics device; makes it speak Portuguese of
// Portugal whatever LANG says. Runs before the application object is made.
void prepareWebEngineEnvironment();

// How old the engine is: Qt WebEngine's version, the Chromium version it is
// built on, and the Chromium version whose security fixes it carries. Known
// without starting the engine.
struct EngineVersions {
    QString webEngine;
    QString chromium;
    QString securityPatch;
};
EngineVersions engineVersions();
