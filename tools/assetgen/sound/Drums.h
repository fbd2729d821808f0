#pragma once
// Drum kit voices. Velocity shapes level and brightness; unpitched voices
// ignore the tone's frequency.
#include "sound/Sequencer.h"

namespace assetgen::sound {

Mono Kick(const Tone& tone, int rate);
Mono Snare(const Tone& tone, int rate);
Mono RimClick(const Tone& tone, int rate);
Mono ClosedHat(const Tone& tone, int rate);
Mono OpenHat(const Tone& tone, int rate);
Mono Shaker(const Tone& tone, int rate);
Mono Clap(const Tone& tone, int rate);
Mono Crash(const Tone& tone, int rate);
Mono Tom(const Tone& tone, int rate);      // pitched
Mono Timpani(const Tone& tone, int rate);  // pitched

}  // namespace assetgen::sound
