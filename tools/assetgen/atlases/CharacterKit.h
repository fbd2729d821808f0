#pragma once
// The pieces the opponents' portraits are drawn from: inked, softly shaded
// parts, faces with big friendly eyes, busts and the round spotlight behind
// them. Portraits are drawn in a 124 x 176 point box, y down.
#include "Picture.h"

namespace assetgen::atlases::cast {

inline constexpr Vec2 kPortraitSize{124.0f, 176.0f};
inline constexpr Rgba kInk = Hex(0x2B1B17, 0.92f);

// A shape lit from the top left: lighter there, darker away from it.
Paint Lit(Rgba colour, Vec2 centre, float radius);
// Fills the shape and inks its edge.
void Part(Picture& p, const Sdf& shape, const Paint& paint, float ink = 0.75f);
void Part(Picture& p, const Sdf& shape, Rgba colour, float ink = 0.75f);

struct FaceLook {
  Vec2 centre;
  Vec2 radii;
  Rgba skin;
  Rgba iris = Hex(0x4A2E1E);
  float eyeSize = 1.0f;
  float eyeGap = 0.42f;    // half the distance between the eyes, in head widths
  float eyeHeight = 0.0f;  // eyes above (-) or below (+) the middle, in head heights
  float smile = 1.0f;      // mouth width, in head widths of 0.5
  bool ears = true;
  bool blush = true;
  float browTilt = 0.0f;   // radians; positive brings the inner ends down (a determined look)
};

// Ears (under the head), head, cheeks, eyes, brows, nose and an open smile.
void Face(Picture& p, const FaceLook& face);
// One friendly eye: white, iris, pupil and two glints; `look` shifts the iris.
void Eye(Picture& p, Vec2 centre, float size, Rgba iris, Vec2 look = {0.0f, 0.0f});
void OpenSmile(Picture& p, Vec2 centre, float halfWidth, float depth);
// The neck and shoulders of a bust down to the picture's foot, in `colour`.
Sdf BustShape(Vec2 neck, float shoulderHalfWidth, float shoulderY);
void Neck(Picture& p, Vec2 top, float halfWidth, float length, Rgba skin);
// The round spotlight behind a portrait.
void Spotlight(Picture& p, Vec2 centre, float radius, Rgba light, Rgba dark);

}  // namespace assetgen::atlases::cast
