// SPDX-FileCopyrightText: 2026 Ombrano developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The media module's two exported functions, which the program finds by
// name once it loads the module (see mediafactories.h).
#include "audiobeep.h"
#include "mediafactories.h"
#include "qtmediaplayer.h"

#include <type_traits>

extern "C" Q_DECL_EXPORT MediaPlayer *ombranoMakeMediaPlayer(Beat &beat)
{
    return new QtMediaPlayer(beat);
}

extern "C" Q_DECL_EXPORT Beep *ombranoMakeBeep()
{
    return new AudioBeep;
}

static_assert(std::is_same_v<decltype(&ombranoMakeMediaPlayer), MakeMediaPlayer>);
static_assert(std::is_same_v<decltype(&ombranoMakeBeep), MakeBeep>);
