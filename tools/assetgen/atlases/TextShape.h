#pragma once
// A word set in an outline face, as a shape the painters can fill, outline
// and shadow like any other (the name plates print names this way).
#include "common/Shapes.h"

#include <string>

namespace assetgen::atlases {

inline constexpr const char* kBoldFace = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
inline constexpr const char* kSerifBoldFace = "/usr/share/fonts/truetype/dejavu/DejaVuSerif-Bold.ttf";

struct TextStyle {
  std::string face = kBoldFace;
  float capHeight = 16.0f;  // height of a capital, in points
  float slant = 0.0f;       // x shift per point of height above the baseline
  float tracking = 0.0f;    // extra space between letters, in points
};

// The text's ink centred on `centre`. Reaches about a fifth of the cap height
// outside the letters; farther out it only says "outside".
Sdf TextShape(const std::string& utf8, Vec2 centre, const TextStyle& style);
// Width of the text's ink in points.
float TextWidth(const std::string& utf8, const TextStyle& style);

}  // namespace assetgen::atlases
