// Result and survival decorations: ribbon plates, trophies, stars, bowler
// badges and the "VS" badge.
#include "Effects.h"
#include "ElementArt.h"
#include "Glyphs.h"
#include "Icons.h"
#include "Palette.h"

namespace assetgen::atlases {

namespace {

// Filled by position, light to dark. DrawTrophy runs its sheen through all three tones and uses
// the dark one again for the plate and outline.
struct Metal {
  Rgba light, mid, dark;
};

// A ribbon banner: a glossy band with folded tails and a white emblem in the
// middle with a decoration either side, or a bare band for words.
void DrawRibbon(Picture& p, Rgba colour, const Sdf* unitEmblem, bool stars) {
  const Vec2 size = p.size();
  // Only x follows the picture's width; the y values are fixed for a ribbon 56 points high. At
  // width 200 the left tail spans x 3 to 38 and its mirror image 162 to 197.
  const float w = size.x;
  const Sdf leftTail = Grow(Polygon({{3, 18}, {38, 18}, {38, 50}, {3, 50}, {13, 34}}), 1.0f);
  const Sdf rightTail = MirrorX(leftTail, w * 0.5f);
  // A small triangle below the band's lower corner, where the ribbon seems to turn behind itself.
  const Sdf leftFold = Polygon({{22, 44}, {38, 44}, {38, 50.5f}});
  const Sdf rightFold = MirrorX(leftFold, w * 0.5f);
  const Sdf band = RoundedRect({w * 0.5f, 25}, {w * 0.5f - 22, 19}, 8);
  // One shadow for the joined outline, so that the band casts none on its own tails. The folds can
  // be left out because they lie within the grown tails.
  const Sdf whole = Union({leftTail, rightTail, band});

  DropShadow(p, whole, {0, 1.5f}, 2.5f, Rgba(0, 0, 0, 0.35f));
  // Painted from back to front: tails, folds, tail outlines, then the band over their inner ends.
  // The darker shades push the tails back.
  for (const Sdf* tail : {&leftTail, &rightTail})
    p.Fill(*tail, VerticalGradient(18, 50, Shaded(colour, 0.8f), Shaded(colour, 0.6f)));
  p.Fill(Union({leftFold, rightFold}), Shaded(colour, 0.4f));
  for (const Sdf* tail : {&leftTail, &rightTail}) p.Fill(Outline(*tail, 0.5f), WithAlpha(Shaded(colour, 0.35f), 0.9f));

  p.Fill(band, LinearGradient({0, 6}, {0, 44}, {{0.0f, Shaded(colour, 1.3f)}, {0.5f, colour}, {1.0f, Shaded(colour, 0.82f)}}));
  const Sdf gloss = RoundedRect({w * 0.5f, 14}, {w * 0.5f - 26, 6.5f}, 6);
  p.Fill(gloss, VerticalGradient(7, 21, Rgba(1, 1, 1, 0.42f), Rgba(1, 1, 1, 0.05f)), {.clip = &band});
  p.Fill(Outline(Grow(band, -2.2f), 0.5f), Rgba(1, 1, 1, 0.35f));
  p.Fill(Outline(band, 0.6f), WithAlpha(Shaded(colour, 0.35f), 0.95f));

  // Without an emblem the side decorations are skipped too, so `stars` has no effect then.
  if (!unitEmblem) return;
  const Sdf emblem = Place(*unitEmblem, {w * 0.5f, 25}, 30);
  DropShadow(p, emblem, {0, 1}, 1.5f, WithAlpha(Shaded(colour, 0.3f), 0.6f));
  p.Fill(emblem, kWhite);
  // At width 200 these stand at x 58 and 142, clear of the emblem of size 30 centred on 100.
  for (float x : {w * 0.5f - 42, w * 0.5f + 42}) {
    const Sdf deco = stars ? Place(icons::RoundStar(), {x, 25}, 14) : Circle({x, 25}, 2.6f);
    p.Fill(deco, stars ? palette::kGoldLight : Rgba(1, 1, 1, 0.75f));
    if (stars) p.Fill(Outline(deco, 0.4f), WithAlpha(palette::kGoldDark, 0.9f));
  }
}

// The null emblem makes DrawRibbon stop after the bare band. On a 200-point ribbon the flags then
// stand at x 40 and 160, inside the band's 22 to 178.
void DrawChequeredFlagRibbon(Picture& p) {
  // The page writes its heading across the middle, so the band is deep
  // enough for light text and the flags stand at its ends, two-tone: white
  // flag, dark squares over it.
  DrawRibbon(p, Hex(0x113A80), nullptr, false);
  for (float x : {p.size().x * 0.5f - 60, p.size().x * 0.5f + 60}) {
    const Sdf flag = Place(icons::ChequeredFlag(false), {x, 25}, 18);
    p.Fill(flag, kWhite);
    p.Fill(Place(icons::ChequeredFlag(true), {x, 25}, 18), Hex(0x17305F));
  }
}

void DrawTrophy(Picture& p, const Metal& metal) {
  const Vec2 size = p.size();
  // All parts are measured in fractions of h, so one drawing serves both 40x48 (h = 46.5) and
  // 28x32 (h = 30.5). The 1.5 points held back leave room for the shadow.
  const float h = size.y - 1.5f, cx = size.x * 0.5f;
  // Here x counts from the centre line and y from the top, both in units of h.
  auto at = [&](float x, float y) { return Vec2{cx + x * h, y * h}; };
  // The ellipse reaches from -0.34 to 0.54 of h; the rectangle starts at 0.06 and cuts it off flat
  // there, which leaves an open bowl.
  const Sdf cup = Intersect(Ellipse(at(0, 0.1f), Vec2{0.29f, 0.44f} * h), RoundedRect(at(0, 0.53f), Vec2{0.5f, 0.47f} * h, 0));
  const Sdf rim = RoundedRect(at(0, 0.075f), Vec2{0.31f, 0.035f} * h, 0.03f * h);
  const Sdf handles = Union({Arc(at(-0.27f, 0.22f), 0.11f * h, kPi * 0.5f, kPi * 1.5f, 0.035f * h),
                             Arc(at(0.27f, 0.22f), 0.11f * h, -kPi * 0.5f, kPi * 0.5f, 0.035f * h)});
  const Sdf stem = Union({RoundedRect(at(0, 0.63f), Vec2{0.045f, 0.09f} * h, 0.02f * h), Ellipse(at(0, 0.565f), Vec2{0.09f, 0.035f} * h)});
  const Sdf base = Union({RoundedRect(at(0, 0.75f), Vec2{0.15f, 0.045f} * h, 0.02f * h),
                          RoundedRect(at(0, 0.88f), Vec2{0.23f, 0.08f} * h, 0.03f * h)});
  // Joined into one shape so that the sheen runs across all parts and the outline shows no seams
  // where they meet.
  const Sdf trophy = Union({cup, rim, handles, stem, base});

  DropShadow(p, trophy, {0, 0.8f}, 1.4f, Rgba(0, 0, 0, 0.4f));
  // The lightest stop, at 0.3 of the way, falls at -0.12 h, left of the middle and close to the
  // white streak on the cup.
  const Paint shine = LinearGradient(at(-0.3f, 0), at(0.3f, 0), {{0.0f, metal.mid}, {0.3f, metal.light}, {0.6f, metal.mid}, {1.0f, metal.dark}});
  p.Fill(trophy, shine);
  p.Fill(Capsule(at(-0.16f, 0.15f), at(-0.12f, 0.34f), 0.025f * h), Rgba(1, 1, 1, 0.6f), {.clip = &cup});
  p.Fill(Star(at(0.02f, 0.25f), 0.1f * h, 0.045f * h, 5), WithAlpha(metal.light, 0.95f));
  p.Fill(RoundedRect(at(0, 0.88f), Vec2{0.13f, 0.03f} * h, 0.01f * h), WithAlpha(metal.dark, 0.6f));
  p.Fill(Outline(trophy, 0.4f), WithAlpha(Shaded(metal.dark, 0.6f), 0.95f));
}

void DrawStar(Picture& p) {
  using namespace palette;
  const Vec2 c = p.centre() + Vec2{0, 0.4f};
  // A 32-point picture gives a star of 29, leaving about 1.5 points a side for the outline and
  // part of the glow.
  const float size = p.size().x - 3.0f;
  const Sdf star = Place(icons::RoundStar(), c, size);
  Glow(p, star, 2.5f, WithAlpha(kGoldLight, 0.5f));
  DropShadow(p, star, {0, 0.8f}, 1.2f, Rgba(0, 0, 0, 0.3f));
  p.Fill(star, RadialGradient(c - Vec2{size * 0.12f, size * 0.15f}, size * 0.6f, {{0.0f, kGoldLight}, {0.55f, kGold}, {1.0f, kGoldDark}}));
  p.Fill(Ellipse(c - Vec2{size * 0.1f, size * 0.14f}, Vec2{size * 0.12f, size * 0.07f}), Rgba(1, 1, 1, 0.45f), {.clip = &star});
  p.Fill(Outline(star, 0.45f), WithAlpha(Shaded(kGoldDark, 0.7f), 0.95f));
}

// A bowler's badge: a coloured disc in a white ring with the bowler's number.
void DrawBowlerBadge(Picture& p, Rgba colour, char digit) {
  const Vec2 c = p.centre() - Vec2{0, 0.5f};
  const float r = p.size().x * 0.5f - 1.5f;
  // At 32 points the ring's radius is 14.5 and the face's 12.5. The ring is filled as a whole disc
  // and the face painted over it, so 2 points of white stay visible.
  const Sdf ring = Circle(c, r), face = Circle(c, r - 2.0f);
  DropShadow(p, ring, {0, 0.9f}, 1.3f, Rgba(0, 0, 0, 0.4f));
  p.Fill(ring, VerticalGradient(c.y - r, c.y + r, kWhite, Hex(0xC8D3E3)));
  p.Fill(face, VerticalGradient(c.y - r, c.y + r, Shaded(colour, 1.3f), Shaded(colour, 0.8f)));
  p.Fill(Ellipse(c - Vec2{0, r * 0.45f}, Vec2{r * 0.62f, r * 0.36f}), VerticalGradient(c.y - r, c.y, Rgba(1, 1, 1, 0.4f), Rgba(1, 1, 1, 0.04f)),
         {.clip = &face});
  const Sdf number = Place(glyphs::Character(digit, 0.115f), c + Vec2{0, 0.3f}, r * 0.95f);
  DropShadow(p, number, {0, 0.8f}, 1.0f, WithAlpha(Shaded(colour, 0.35f), 0.7f));
  p.Fill(number, kWhite);
  p.Fill(Outline(ring, 0.45f), WithAlpha(Hex(0x2A3550), 0.8f));
}

void DrawVersusBadge(Picture& p) {
  // Unlike the other badges this one has fixed coordinates, made for the catalogue's 64x48.
  // Growing by 3 takes the shield to x 2 to 62 and y 5 to 43, the span of its gradient.
  const Sdf shield = Grow(Polygon({{13, 8}, {59, 8}, {51, 40}, {5, 40}}), 3.0f);
  const Sdf face = Grow(shield, -2.0f);
  const Rgba red = Hex(0xF0452F);
  DropShadow(p, shield, {0, 1.2f}, 2.0f, Rgba(0, 0, 0, 0.4f));
  p.Fill(shield, VerticalGradient(5, 43, kWhite, Hex(0xD5DCE8)));
  p.Fill(face, VerticalGradient(7, 41, Shaded(red, 1.25f), Shaded(red, 0.78f)));
  p.Fill(RoundedRect({32, 15}, {24, 6}, 5), VerticalGradient(7, 22, Rgba(1, 1, 1, 0.4f), Rgba(1, 1, 1, 0.04f)), {.clip = &face});
  // Letters leaning forward, like the badge.
  const Sdf upright = Union({Place(glyphs::Character('V', 0.12f), {23.5f, 24}, 21), Place(glyphs::Character('S', 0.12f), {40.5f, 24}, 21)});
  // Slants the letters by shifting the point that is looked up. At y = 14 it reads 2 points
  // further left, so the tops appear 2 points further right; y = 24 stays put. The shape is
  // captured by value so the function owns what it calls.
  const Sdf letters = [upright](Vec2 q) { return upright({q.x + (q.y - 24.0f) * 0.2f, q.y}); };
  // The widened dark copy goes first and remains as a rim round the white letters.
  p.Fill(Grow(letters, 1.3f), WithAlpha(Shaded(red, 0.4f), 0.95f));
  p.Fill(letters, kWhite);
  p.Fill(Outline(shield, 0.5f), WithAlpha(Hex(0x3A1A16), 0.85f));
}

}  // namespace

// Only stores drawing functions under the catalogue's element names; they run later, in parallel.
// Each one builds its shapes locally and paints just the picture it is given, and new entries have
// to keep to that.
void AddBadgeElements(ArtBook& book) {
  using namespace palette;
  book["NetworkGameOver"] = DrawChequeredFlagRibbon;
  book["Winner"] = [](Picture& p) {
    // Lives until DrawRibbon returns, which is as long as the pointer to it is used.
    const Sdf crown = icons::Crown();
    DrawRibbon(p, Hex(0xF0A818), &crown, true);
  };
  book["YouLose"] = [](Picture& p) {
    const Sdf sad = icons::SadFace();
    DrawRibbon(p, Hex(0xB8473F), &sad, false);
  };
  book["NetworkTrophyIcon"] = [](Picture& p) { DrawTrophy(p, {kGoldLight, kGold, kGoldDark}); };
  book["TrophyGold"] = [](Picture& p) { DrawTrophy(p, {kGoldLight, kGold, kGoldDark}); };
  book["TrophySilver"] = [](Picture& p) { DrawTrophy(p, {kSilverLight, kSilver, kSilverDark}); };
  book["TrophyBronze"] = [](Picture& p) { DrawTrophy(p, {kBronzeLight, kBronze, kBronzeDark}); };
  book["Star"] = DrawStar;
  // Gives Player1_icon to Player4_icon, so kBowlers needs at least four colours.
  for (int i = 0; i < 4; ++i) {
    const char digit = char('1' + i);
    const Rgba colour = kBowlers[i];
    // Captures copies, since the function is called after the loop's colour and digit are gone.
    book["Player" + std::string(1, digit) + "_icon"] = [=](Picture& p) { DrawBowlerBadge(p, colour, digit); };
  }
  book["Vs"] = DrawVersusBadge;
}

}  // namespace assetgen::atlases
