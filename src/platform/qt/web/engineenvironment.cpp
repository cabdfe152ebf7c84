// SPDX-FileCopyrightText: 2026 Ombrano developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "engineenvironment.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>
#include <QtWebEngineCore/qtwebenginecoreglobal.h>

#include <unistd.h>

void prepareWebEngineEnvironment()
{
    QByteArray flags = qgetenv("QTWEBENGINE_CHROMIUM_FLAGS");
    const auto add = [&flags](const char *flag) {
        if (!flags.contains(flag))
            flags += QByteArray(flags.isEmpty() ? "" : " ") + flag;
    };
    if (geteuid() == 0)
        add("--no-sandbox");
    if (qgetenv("QT_QPA_PLATFORM") == "offscreen"
        || (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")))
        add("--disable-gpu");
    // The engine's own texts (file fields, date fields, form checks), its
    // navigator.language and its number and date formats follow this, not
    // LANG. A language the user gave in the flags stays.
    if (!flags.contains("--lang="))
        add("--lang=pt-PT");
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", flags);
}

EngineVersions engineVersions()
{
    return {QString::fromLatin1(qWebEngineVersion()), QString::fromLatin1(qWebEngineChromiumVersion()),
            QString::fromLatin1(qWebEngineChromiumSecurityPatchVersion())};
}
