/*
 * Paints a button from back to front: shadow, lip, face, gloss, rim, marks and border. Both states
 * share one resting geometry, and pressing only shifts the face down and changes its shading.
 */
#include "ButtonArt.h"

#include "Effects.h"

#include <algorithm>

namespace assetgen::atlases {

void DrawButton(Picture& picture, const ButtonLook& look, bool pressed, const std::vector<ButtonMark>& marks) {
  const Vec2 size = picture.size();
  // A 44-point button gets a lip of 3.3 points; the limits matter for very low or tall ones.
  const float lip = std::clamp(size.y * 0.075f, 2.0f, 4.0f);
  const float margin = 1.5f;
  // Face, lip and both margins add up to the full height: 1.5 + 37.7 + 3.3 + 1.5 = 44.
  const Vec2 half{size.x * 0.5f - margin, (size.y - 2.0f * margin - lip) * 0.5f};
  // Cuts an oversized radius such as 1e3 to the shorter half side, which gives the round ends.
  const float radius = std::min(look.radius, std::min(half.x, half.y));
  const Vec2 restCentre{size.x * 0.5f, margin + half.y};
  // Sinking by 0.8 of the lip leaves a sliver of it visible below the pressed face.
  const Vec2 centre = restCentre + Vec2{0.0f, pressed ? lip * 0.8f : 0.0f};

  const Sdf body = RoundedRect(centre, half, radius);
  // Placed from the resting centre, so the lip stays still while the face moves.
  const Sdf lipShape = RoundedRect(restCentre + Vec2{0.0f, lip}, half, radius);
  const Sdf silhouette = Union({body, lipShape});
  const Rgba base = pressed ? Shaded(look.base, 0.8f) : look.base;
  const float top = centre.y - half.y, bottom = centre.y + half.y;

  DropShadow(picture, silhouette, {0.0f, pressed ? 0.4f : 0.9f}, pressed ? 1.0f : 1.8f, Rgba(0, 0, 0, pressed ? 0.22f : 0.32f));
  picture.Fill(lipShape, Shaded(look.base, 0.55f));
  picture.Fill(body, LinearGradient({0.0f, top}, {0.0f, bottom},
                                    {{0.0f, Shaded(base, 1.28f)}, {0.55f, base}, {1.0f, Shaded(base, 0.86f)}}));

  // Gloss over the upper part of the face.
  const float inset = std::max(1.5f, half.y * 0.14f);
  const Vec2 glossHalf{half.x - inset, half.y * 0.46f};
  const Sdf gloss = RoundedRect({centre.x, top + inset + glossHalf.y}, glossHalf, std::max(0.0f, radius - inset));
  picture.Fill(gloss, VerticalGradient(top, top + 2.0f * glossHalf.y + inset, Rgba(1, 1, 1, look.gloss), Rgba(1, 1, 1, 0.04f)),
               {.opacity = pressed ? 0.35f : 1.0f, .clip = &body});
  // A thin light rim along the top edge.
  picture.Fill(Outline(Grow(body, -0.8f), 0.45f), VerticalGradient(top, centre.y, Rgba(1, 1, 1, 0.6f), Rgba(1, 1, 1, 0.0f)),
               {.opacity = pressed ? 0.3f : 1.0f});
  if (pressed) InnerShadow(picture, body, {0.0f, 2.2f}, 2.6f, Rgba(0, 0, 0, 0.45f));

  for (const auto& mark : marks) {
    // Marks follow the shifted centre and sink with the face.
    const Sdf placed = Translate(mark.shape, centre);
    if (mark.shadowed) DropShadow(picture, placed, {0.0f, 0.9f}, 1.2f, WithAlpha(Shaded(look.base, 0.35f), 0.55f));
    picture.Fill(placed, pressed ? Shaded(mark.colour, 0.9f) : mark.colour);
  }

  picture.Fill(Outline(silhouette, 0.5f), WithAlpha(Shaded(look.base, 0.38f), 0.85f));
}

}  // namespace assetgen::atlases
