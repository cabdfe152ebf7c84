// SPDX-FileCopyrightText: 2026 Ombrano developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "engineenvironment.h"

#include "logging.h"

#include <QByteArray>
#include <QDir>
#include <QFileInfo>
#include <QString>
#include <QWebEngineProfile>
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

// Where prepareWebEngineEnvironment found the Portuguese dictionary; empty
// when it did not.
QString &foundDictionaryFolder()
{
    static QString folder;
    return folder;
}

QString programFolder()
{
    // The application object, which would tell, does not exist yet.
    return QFileInfo(QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget()).absolutePath();
}

bool holdsDictionary(const QString &folder)
{
    return !folder.isEmpty()
        && QFileInfo::exists(folder + QLatin1Char('/') + spellingLanguage() + QLatin1String(".bdic"));
}

// Debian sets the variable for every session to a system folder, where the
// engine would look alone and ignore the dictionary beside the program.
void chooseDictionaryFolder()
{
    const QString named = qEnvironmentVariable("QTWEBENGINE_DICTIONARIES_PATH");
    const QString program = programFolder();
    const QString folder = dictionaryFolder(named, program);
    foundDictionaryFolder() = folder;
    if (folder.isEmpty()) {
        const QString ours = program + QStringLiteral("/qtwebengine_dictionaries");
        qCWarning(lcSpelling).noquote() << "no" << spellingLanguage() + QLatin1String(".bdic") << "in"
                                        << (named.isEmpty() ? ours : named + QLatin1String(" nor in ") + ours)
                                        << "(made by the build from Debian's package hunspell-pt-pt):"
                                        << "text typed into pages is not checked";
        return;
    }
    if (folder != named)
        qputenv("QTWEBENGINE_DICTIONARIES_PATH", QFile::encodeName(folder));
}

} // namespace

void prepareWebEngineEnvironment()
{
    drawInSoftwareWithoutGraphicsDevice();
    chooseDictionaryFolder();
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

QString spellingLanguage()
{
    return QStringLiteral("pt-PT");
}

QString dictionaryFolder(const QString &named, const QString &programFolder)
{
    if (holdsDictionary(named))
        return named;
    const QString ours = programFolder + QStringLiteral("/qtwebengine_dictionaries");
    return holdsDictionary(ours) ? ours : QString();
}

void checkSpelling(QWebEngineProfile &profile)
{
    if (foundDictionaryFolder().isEmpty())
        return;
    profile.setSpellCheckLanguages({spellingLanguage()});
    profile.setSpellCheckEnabled(true);
}

EngineVersions engineVersions()
{
    return {QString::fromLatin1(qWebEngineVersion()), QString::fromLatin1(qWebEngineChromiumVersion()),
            QString::fromLatin1(qWebEngineChromiumSecurityPatchVersion())};
}
