// SPDX-FileCopyrightText: 2026 Ombrano developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class Beat;
class Beep;
class MediaPlayer;

// The two functions the media module exports, by these names, to make its
// real player and beep. Each hands its object to the caller, who deletes it.
// beat: drives the player's backward scan.
using MakeMediaPlayer = MediaPlayer *(*)(Beat &beat);
using MakeBeep = Beep *(*)();
inline constexpr char makeMediaPlayerName[] = "ombranoMakeMediaPlayer";
inline constexpr char makeBeepName[] = "ombranoMakeBeep";
