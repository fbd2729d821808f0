#pragma once
// The two music loops. Each returns a seamless stereo loop.
#include "sound/Buffer.h"

namespace assetgen::sound {

// Relaxed lounge-funk for play: D dorian, 96 bpm, 16 bars.
Stereo GameMusic(int rate);
// Bright, bouncy pop for the menus: C major, 120 bpm, 16 bars.
Stereo MenuMusic(int rate);

}  // namespace assetgen::sound
