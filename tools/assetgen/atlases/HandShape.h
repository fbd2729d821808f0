#pragma once
// A pointing hand for the help pictures: index finger up, tip at the origin,
// about one unit tall (y down). Place() sizes it.
#include "Picture.h"

namespace assetgen::atlases {

// Draws the hand with its fingertip at `tip`, `size` points tall.
void DrawHand(Picture& picture, Vec2 tip, float size, const Sdf* clip = nullptr, float tilt = 0.0f);

}  // namespace assetgen::atlases
