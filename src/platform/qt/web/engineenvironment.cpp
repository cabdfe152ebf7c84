// SPDX-FileCopyrightText: 2026 Ombrano developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "engineenvironment.h"

#include <QByteArray>
#include <QDir>
#include <QString>
#include <QtGlobal>
#include <QtWebEngineCore/qtwebenginecoreglobal.h>

#include <unistd.h>

namespace {

// Without a graphics device OpenGL is Mesa's software rasteriser, which
// spends a quarter of a second on the program's thread compiling shaders
// when the first window holding a page is drawn, and draws no faster than
// Qt Quick's own software renderer. Where there is none, the pages are
// drawn with the software renderer, unless the user chose another.
void drawInSoftwareWithoutGraphicsDevice()
{
    if (qEnvironmentVariableIsSet("QT_QUICK_BACKEND") || qEnvironmentVariableIsSet("QSG_RHI_BACKEND"))
        return;
    if (QDir(QStringLiteral("/dev/dri")).entryList({QStringLiteral("renderD*")}, QDir::System).isEmpty())
        qputenv("QT_QUICK_BACKEND", "software");
}

} // namespace

void prepareWebEngineEnvironment()
{
    drawInSoftwareWithoutGraphicsDevice();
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
