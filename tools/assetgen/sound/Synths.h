#pragma once
// Subtractive (oscillator into filter) instruments.
#include "sound/Sequencer.h"

namespace assetgen::sound {

// Round plucked bass with a quick filter snap.
Mono FingerBass(const Tone& tone, int rate);
// Punchier, brighter bass for up-tempo parts.
Mono SynthBass(const Tone& tone, int rate);
// Bright detuned pluck for leads; `brightness` 0..1 sets how open the filter starts.
Mono Pluck(const Tone& tone, int rate, double brightness);
// Slow, soft chord bed.
Mono Pad(const Tone& tone, int rate);
// Brass section voice: the filter opens with loudness, as a horn's tone does.
Mono Brass(const Tone& tone, int rate);

}  // namespace assetgen::sound
