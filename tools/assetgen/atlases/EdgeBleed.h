#pragma once
// Filtered sampling mixes the colour of fully transparent pixels into the
// edges of what is drawn; giving those pixels their neighbours' colour keeps
// straight-alpha edges free of dark fringes.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace assetgen::atlases {

// Spreads colour `passes` pixels into the transparent area; alpha is kept.
void BleedEdges(std::vector<uint8_t>& rgba, int width, int height, int passes);

}  // namespace assetgen::atlases
