#pragma once
// Ball skins: a recipe per skin, evaluated on the unit sphere and unwrapped to
// an equirectangular picture. Working on the sphere itself means the left and
// right edges meet without a seam and the poles do not pinch.
#include "common/Canvas.h"

#include <string>
#include <vector>

namespace assetgen::textures {

inline constexpr int kBallSkinWidth = 512, kBallSkinHeight = 256;
inline constexpr int kBallSkinCount = 72;

enum class BallPattern {
  Solid,    // one colour with a fine speckle
  Pearl,    // soft clouds of two colours with a pearly sheen
  Marble,   // veined stone
  Swirl,    // twisted arms around an axis
  Stripes,  // bands around an axis
  Zigzag,   // bands with a zig-zag edge
  Helix,    // one stripe winding from pole to pole
  Sparkle,  // a soft gradient with glitter
  TwoTone,  // two halves with a wavy border
  Dots,     // evenly spread round spots
  Nebula,   // gas clouds and stars
  Camo,     // blotches of three colours
  Planet,   // turbulent bands
  Crackle,  // cells split by glowing cracks
  Facets,   // a gem of flat facets
  TieDye,   // spiral bands of every hue
};

struct BallSkin {
  BallPattern pattern = BallPattern::Solid;
  Rgba a{0.0f}, b{0.0f}, c{0.0f};  // body, second colour, accent
  uint32_t seed = 1;
  float scale = 1.0f;           // pattern frequency
  int count = 6;                // stripes, arms, spots...
  Vec3 axis{0.0f, 1.0f, 0.0f};  // orientation of banded patterns
  bool drilled = false;         // finger and thumb holes, so a plain ball shows its roll
  bool rainbow = false;         // stripes: every band its own hue instead of a and b
};

// The 72 skins, in skin-number order.
std::vector<BallSkin> BallSkinCatalogue();

// Colour of the skin at a point on the unit sphere.
Rgba BallSkinColor(const BallSkin& skin, const Vec3& p);

Canvas PaintBallSkin(const BallSkin& skin);

// "BallSkins/ball00" .. "BallSkins/ball71".
std::string BallSkinPath(int number);

// The string-table key of a pattern's name ("BallPearl"); the game names a
// skin by it and its place among the skins of that pattern.
const char* BallPatternNameKey(BallPattern pattern);

}  // namespace assetgen::textures
