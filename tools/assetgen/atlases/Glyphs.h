#pragma once
// The few characters the pictures print themselves (bowler numbers, "VS"),
// as round-capped strokes in a unit box: height 1 (-0.5..0.5), y down.
#include "common/Shapes.h"

namespace assetgen::atlases::glyphs {

// '1' to '4', 'V' and 'S'; `weight` is the stroke's half width.
Sdf Character(char c, float weight);

}  // namespace assetgen::atlases::glyphs
