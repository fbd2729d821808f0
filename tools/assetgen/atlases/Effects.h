#pragma once
// Soft lighting effects built from a shape's distance.
#include "Picture.h"

namespace assetgen::atlases {

// A blurred copy of the shape under what is drawn next.
void DropShadow(Picture& picture, const Sdf& shape, Vec2 offset, float blur, Rgba colour, const Sdf* clip = nullptr);
// Shade inside the shape along the edges facing away from `offset`, as if the
// shape were a hollow lit from that direction (a pressed button's top edge).
void InnerShadow(Picture& picture, const Sdf& shape, Vec2 offset, float blur, Rgba colour);
// A halo around the shape, fading over `radius`.
void Glow(Picture& picture, const Sdf& shape, float radius, Rgba colour);

}  // namespace assetgen::atlases
