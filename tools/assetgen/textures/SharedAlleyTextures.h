#pragma once
// Alley pieces every theme shares: the panel behind the pins, the side walls
// and the gloss layer of the reflecting floor.
#include "common/Canvas.h"

namespace assetgen::textures {

inline constexpr int kBackPanelWidth = 512, kBackPanelHeight = 256;
inline constexpr int kSideWallWidth = 512, kSideWallHeight = 128;
inline constexpr int kReflectionWidth = 256, kReflectionHeight = 2048;

Canvas PaintBackPanel();
Canvas PaintSideWall();
Canvas PaintReflection();

}  // namespace assetgen::textures
