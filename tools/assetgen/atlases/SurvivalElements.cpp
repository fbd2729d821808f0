// The survival atlas: each opponent's portrait, badge and name plate, and the
// opaque card under the survival page's panels so the front one hides the
// ones behind it.
#include "Cast.h"
#include "Effects.h"
#include "ElementArt.h"
#include "Palette.h"

namespace assetgen::atlases {

namespace {

// Layers go on back to front: glow, shadow, body, gloss, rims, then the lettering over its own
// shadow and border. Changing the order would bury the later ones.
void DrawNamePlate(Picture& p, const cast::CastMember& who) {
  const Vec2 size = p.size(), c = p.centre();
  // The radius equals the half height, so the ends are semicircles: a 120 by 40 picture gets a 57
  // by 16 half size. The margin leaves room for glow and shadow.
  const Sdf plate = RoundedRect(c, {size.x * 0.5f - 3.0f, size.y * 0.5f - 4.0f}, size.y * 0.5f - 4.0f);
  const float top = c.y - size.y * 0.5f + 4.0f, bottom = c.y + size.y * 0.5f - 4.0f;
  if (who.boss) Glow(p, plate, 3.5f, Hex(0x9DFF6A, 0.6f));
  DropShadow(p, plate, {0, 1.5f}, 2.0f, Rgba(0, 0, 0, 0.45f));
  const Rgba body = who.boss ? Hex(0x1E0B44) : who.colour;
  p.Fill(plate, LinearGradient({0, top}, {0, bottom}, {{0.0f, Shaded(body, 1.3f)}, {0.55f, body}, {1.0f, Shaded(body, 0.72f)}}));
  // On a 40-point-high picture this spans from 14 to 0.4 points above the centre, so the gloss
  // stays in the upper half.
  const Sdf gloss = RoundedRect(c - Vec2{0, size.y * 0.18f}, {size.x * 0.5f - 10.0f, size.y * 0.17f}, size.y * 0.17f);
  p.Fill(gloss, VerticalGradient(top, c.y, Rgba(1, 1, 1, 0.4f), Rgba(1, 1, 1, 0.04f)), {.clip = &plate});
  p.Fill(Outline(Grow(plate, -1.8f), 0.45f), Rgba(1, 1, 1, who.boss ? 0.2f : 0.4f));
  p.Fill(Outline(plate, 0.7f), WithAlpha(who.boss ? Hex(0x7CFF4F) : Shaded(who.colour, 0.4f), 0.95f));
  const Sdf text = TextShape(who.plate, c + Vec2{0, 0.5f}, who.plateStyle);
  DropShadow(p, text, {0, 1.2f}, 1.0f, Rgba(0, 0, 0, 0.5f));
  // The grown letters go first; the text painted over them leaves a 1.4-point dark border.
  p.Fill(Grow(text, 1.4f), who.boss ? Hex(0x0A3A0A) : Shaded(who.colour, 0.35f));
  if (who.boss) {
    p.Fill(text, VerticalGradient(top + 6, bottom - 6, Hex(0xE8FFB0), Hex(0x5FE03A)));
  } else {
    p.Fill(text, VerticalGradient(top + 6, bottom - 6, kWhite, Hex(0xFFF0C8)));
  }
}

// The panel's own outline, filled solid.
void DrawPanelBacking(Picture& p) {
  const Vec2 size = p.size();
  // The card sits slightly high: on an 80-point-high picture it runs from 4.5 to 73.5.
  const Sdf card = RoundedRect({size.x * 0.5f, size.y * 0.5f - 1.0f}, {size.x * 0.5f - 4.5f, size.y * 0.5f - 5.5f}, 17.5f);
  p.Fill(card, VerticalGradient(0, size.y, Hex(0x182850), palette::kNavy));
}

}  // namespace

// Registers painters to be run later. They hold references to the cast members, so those must
// outlive the book.
void AddSurvivalElements(ArtBook& book) {
  for (const auto& who : cast::Cast()) {
    const std::string name(who.name);
    book[name] = [&who](Picture& p) { cast::DrawPortrait(p, who); };
    book[name + "_icon"] = [&who](Picture& p) { cast::DrawBadge(p, who); };
    book[name + "_name"] = [&who](Picture& p) { DrawNamePlate(p, who); };
  }
  book["SurvivalPanelBacking"] = DrawPanelBacking;
}

}  // namespace assetgen::atlases
