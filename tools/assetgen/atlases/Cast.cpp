/*
 * Holds the table of opponents and turns each one's single figure drawing into two pictures. The
 * portrait shows the whole figure before a spotlight, and the badge shows a window round the face.
 * Both rely on the figure functions using portrait coordinates.
 */
#include "Cast.h"

#include "CharacterKit.h"
#include "Effects.h"

namespace assetgen::atlases::cast {

namespace {
// Portrait design units, like the face positions in the table below.
constexpr Vec2 kSpotCentre{64.0f, 108.0f};
constexpr float kSpotRadius = 55.0f;
}  // namespace

const std::vector<CastMember>& Cast() {
  static const std::vector<CastMember> cast{
      {"Dot", "Dot", {.capHeight = 19.0f, .slant = 0.12f}, Hex(0xB0569A), Hex(0xFBDDEA), Hex(0xC2668F), {64, 96}, 36, DrawDot},
      {"Pip", "Pip", {.capHeight = 19.0f, .slant = 0.12f}, Hex(0xF0609E), Hex(0xFFF1B8), Hex(0xF28BB8), {64, 94}, 36, DrawPip},
      {"Bruno", "Bruno", {.capHeight = 19.0f, .slant = 0.12f}, Hex(0xC8352B), Hex(0xE8F6FF), Hex(0x5A9BD0), {64, 94}, 38, DrawBruno},
      {"Marisol", "Marisol", {.capHeight = 18.0f, .slant = 0.12f}, Hex(0x168C9A), Hex(0xB8F4EC), Hex(0x1F78A8), {64, 96}, 37, DrawMarisol},
      {"Reggie", "Sir Reggie", {.face = kSerifBoldFace, .capHeight = 17.0f}, Hex(0x8E2430), Hex(0xFFEDB5), Hex(0xB8463A), {64, 96}, 37,
       DrawReggie},
      {"Zorb", "ZORB", {.capHeight = 20.0f, .slant = 0.18f, .tracking = 2.0f}, Hex(0x5B2BC9), Hex(0x7B4FE8), Hex(0x12052E), {64, 88}, 42,
       DrawZorb, true},
  };
  return cast;
}

void DrawPortrait(Picture& p, const CastMember& who) {
  p.UseDesignSize(kPortraitSize);
  if (who.boss) {
    // A crackling ring round the visitor's spotlight.
    const Sdf spikes = Star(kSpotCentre, kSpotRadius + 4.0f, kSpotRadius - 3.0f, 28);
    // The glow and spikes come before the spotlight, which covers their middle and leaves only the
    // fringe showing.
    Glow(p, Circle(kSpotCentre, kSpotRadius), 5.0f, Hex(0x9DFF6A, 0.55f));
    p.Fill(spikes, RadialGradient(kSpotCentre, kSpotRadius + 4.0f, {{0.85f, Hex(0x7CFF4F)}, {1.0f, Hex(0x2E8F2A)}}));
  }
  Spotlight(p, kSpotCentre, kSpotRadius, who.light, who.dark);
  if (who.boss) {
    // Deep space behind the visitor: a scatter of stars inside the spotlight.
    const Sdf disc = Circle(kSpotCentre, kSpotRadius - 2.0f);
    for (int i = 0; i < 18; ++i) {
      // Turning by the golden angle spreads the stars evenly without random numbers, so each build
      // gives the same sky. The distance stays between 0.45 and 0.95 of the radius.
      const float a = float(i) * 2.399963f, r = kSpotRadius * (0.45f + 0.5f * std::fmod(float(i) * 0.618034f, 1.0f));
      const Vec2 at = kSpotCentre + FromAngle(a, r);
      p.Fill(Star(at, 1.8f + float(i % 3) * 0.6f, 0.6f, 4), Rgba(1.0f, 1.0f, 0.9f, 0.85f), {.clip = &disc});
    }
  }
  who.draw(p);
}

void DrawBadge(Picture& p, const CastMember& who) {
  const float r = who.faceRadius;
  // Maps a square round the face onto the whole picture: for Dot, corner (28, 60) and side 72.
  p.UseDesignArea(who.face - Vec2{r, r}, {2.0f * r, 2.0f * r});
  const Sdf ring = Circle(who.face, r * 0.94f), inside = Circle(who.face, r * 0.8f);
  DropShadow(p, ring, {0, r * 0.05f}, r * 0.07f, Rgba(0, 0, 0, 0.45f));
  p.Fill(ring, VerticalGradient(who.face.y - r, who.face.y + r, Shaded(who.colour, 1.35f), Shaded(who.colour, 0.75f)));
  p.Fill(inside, RadialGradient(who.face - Vec2{0, r * 0.3f}, r * 1.1f, {{0.0f, who.light}, {1.0f, who.dark}}));
  // The figure extends beyond the face, so it is cut to the inner disc.
  p.ClipTo(inside);
  who.draw(p);
  // Clearing the clip is needed before the outlines, as the ring's edge lies outside the disc.
  p.ClipTo({});
  p.Fill(Outline(inside, r * 0.025f), WithAlpha(Shaded(who.colour, 0.45f), 0.9f));
  p.Fill(Outline(ring, r * 0.03f), WithAlpha(kInk, 0.85f));
}

}  // namespace assetgen::atlases::cast
