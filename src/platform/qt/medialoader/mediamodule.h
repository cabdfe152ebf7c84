// SPDX-FileCopyrightText: 2026 Ombrano developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "mediafactories.h"

#include <QString>

#include <memory>

// The program's media module, the real player and beep on Qt Multimedia,
// loaded from a folder the first time one of them is asked for: a start that
// plays nothing does not load Qt Multimedia and the sound libraries under it.
// A module that cannot be loaded is tried once; why is logged as a warning.
class MediaModule
{
public:
    // folder: where the module lies, the program's own folder.
    explicit MediaModule(QString folder);

    // The real objects; nothing when the module cannot be loaded.
    std::unique_ptr<MediaPlayer> makePlayer(Beat &beat);
    std::unique_ptr<Beep> makeBeep();

    // The module's file name in the program folder.
    static QString fileName();

private:
    bool load();

    QString m_folder;
    bool m_tried = false;
    MakeMediaPlayer m_makePlayer = nullptr;
    MakeBeep m_makeBeep = nullptr;
};
