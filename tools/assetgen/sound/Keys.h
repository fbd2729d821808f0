#pragma once
// Struck and tine-like tonal instruments.
#include "sound/Sequencer.h"

namespace assetgen::sound {

// Warm tine piano (two-operator FM with a short metallic bark on the attack).
Mono ElectricPiano(const Tone& tone, int rate);
// Mallet bars with the slow tremolo of a vibraphone's rotating discs.
Mono Vibraphone(const Tone& tone, int rate);
// Bright glassy bell for sparkle and chimes.
Mono Bell(const Tone& tone, int rate);

}  // namespace assetgen::sound
