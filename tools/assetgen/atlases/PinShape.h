#pragma once
// A bowling pin seen from the side: head, narrow neck, full belly.
#include "common/Shapes.h"

namespace assetgen::atlases {

// The pin stands with its top at `top` and is `height` tall (about 0.38 of that wide).
Sdf PinSilhouette(Vec2 top, float height);
// Where the two neck stripes run, as y offsets from the top over the height.
constexpr float kPinStripeAt[2] = {0.33f, 0.40f};

}  // namespace assetgen::atlases
