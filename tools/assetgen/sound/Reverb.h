#pragma once
// Room and hall tails: parallel damped feedback combs into series allpasses,
// with slightly different lengths per side for width.
#include "sound/Buffer.h"

namespace assetgen::sound {

struct RoomSettings {
  double size = 0.8;      // comb feedback, 0..0.98: longer tail when larger
  double damping = 0.35;  // high-frequency loss per pass, 0..1
  double preDelay = 0.012;
  double scale = 1.0;     // stretches every delay: larger rooms
};

// Wet stereo response of `send`, the same length as `send` (pad it for a tail).
Stereo ReverbWet(const Mono& send, int rate, const RoomSettings& settings);
// Dry plus `wet` amount of room, with `tailSeconds` of extra ring added.
Mono WithRoom(const Mono& dry, int rate, const RoomSettings& settings, float wet, double tailSeconds);

}  // namespace assetgen::sound
