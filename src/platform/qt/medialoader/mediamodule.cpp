// SPDX-FileCopyrightText: 2026 Ombrano developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "mediamodule.h"

#include "beep.h"
#include "logging.h"
#include "mediaplayer.h"

#include <QDir>
#include <QLibrary>

MediaModule::MediaModule(QString folder) : m_folder(std::move(folder))
{ }

QString MediaModule::fileName()
{
    return QStringLiteral(OMBRANO_MEDIA_MODULE);
}

bool MediaModule::load()
{
    if (m_tried)
        return m_makePlayer && m_makeBeep;
    m_tried = true;
    // Every symbol is bound as the module loads, so that one the program does
    // not give the module fails here rather than at its first call. The
    // library stays loaded until the program ends: the objects made by it
    // may live until then.
    QLibrary library(QDir(m_folder).filePath(fileName()));
    library.setLoadHints(QLibrary::ResolveAllSymbolsHint);
    if (!library.load()) {
        qCWarning(lcOmbrano) << "the media module cannot be loaded:" << library.errorString();
        return false;
    }
    m_makePlayer = reinterpret_cast<MakeMediaPlayer>(library.resolve(makeMediaPlayerName));
    m_makeBeep = reinterpret_cast<MakeBeep>(library.resolve(makeBeepName));
    if (!m_makePlayer || !m_makeBeep) {
        qCWarning(lcOmbrano) << "the media module" << library.fileName() << "lacks its functions";
        return false;
    }
    return true;
}

std::unique_ptr<MediaPlayer> MediaModule::makePlayer(Beat &beat)
{
    return std::unique_ptr<MediaPlayer>(load() ? m_makePlayer(beat) : nullptr);
}

std::unique_ptr<Beep> MediaModule::makeBeep()
{
    return std::unique_ptr<Beep>(load() ? m_makeBeep() : nullptr);
}
