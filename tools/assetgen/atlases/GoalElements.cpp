// The goals' badges: a medal in the goal's metal with its emblem in white,
// and the same medal before it is earned, drawn hollow: the rim and the
// emblem as thin grey outlines on a dark face, so the two looks differ in
// shape as well as in colour.
#include <string>
#include <vector>

#include "Effects.h"
#include "ElementArt.h"
#include "Icons.h"
#include "Palette.h"
#include "PinShape.h"
#include "TextShape.h"
#include "game/common/GoalNames.h"

namespace assetgen::atlases {

namespace {

using Pindrake::Goal;
using Pindrake::GoalTier;

struct Metal {
  Rgba light, mid, dark;
};

// Gold leaves the switch and shares the last return with any value outside the three tiers, so
// every path yields a metal.
Metal MetalOf(GoalTier tier) {
  using namespace palette;
  switch (tier) {
    case GoalTier::Bronze: return {kBronzeLight, kBronze, kBronzeDark};
    case GoalTier::Silver: return {kSilverLight, kSilver, kSilverDark};
    case GoalTier::Gold: break;
  }
  return {kGoldLight, kGold, kGoldDark};
}

// Text as large as fits `maxWidth`, at most `capHeight` tall.
Sdf Word(const std::string& text, Vec2 centre, float capHeight, float maxWidth) {
  TextStyle style;
  style.capHeight = capHeight;
  const float width = TextWidth(text, style);
  // The cap height shrinks by the ratio of the limit to the measured width: a word 20 wide with a
  // limit of 14 is set at 0.7 of its height. A word that already fits keeps its size.
  if (width > maxWidth) style.capHeight *= maxWidth / width;
  return TextShape(text, centre, style);
}

// The x values are offsets from `c.x`. The pins are merged into one shape, so an outline or shadow
// treats them as a single emblem.
Sdf Pins(const std::vector<float>& xs, Vec2 c, float height) {
  std::vector<Sdf> pins;
  for (float x : xs) pins.push_back(PinSilhouette({c.x + x, c.y - 0.5f * height}, height));
  return Union(pins);
}

// The emblem of a goal, centred on `c` inside a face of radius `r`.
Sdf Emblem(Goal goal, Vec2 c, float r) {
  // A word 1.4 r wide stays inside the round face only up to about 0.71 r above or below the
  // centre (the square root of 1 - 0.49). The name in `pinsOver` reaches 0.55 r + 0.15 r = 0.7 r,
  // so there is hardly any room to lower or enlarge it.
  const float wide = 1.4f * r;
  const Vec2 upper = c - Vec2{0, 0.32f * r}, lower = c + Vec2{0, 0.3f * r};
  auto twoLines = [&](const std::string& top, const std::string& bottom) {
    return Union({Word(top, upper, 0.38f * r, wide), Word(bottom, lower, 0.5f * r, wide)});
  };
  auto pinsOver = [&](const std::vector<float>& xs, const std::string& name) {
    return Union({Pins(xs, c - Vec2{0, 0.2f * r}, 0.78f * r), Word(name, c + Vec2{0, 0.55f * r}, 0.3f * r, wide)});
  };
  switch (goal) {
    case Goal::FirstStrike: return Word("X", c, 0.85f * r, wide);
    case Goal::FirstSpare: return Word("/", c, 0.9f * r, wide);
    case Goal::Turkey: return Word("XXX", c, 0.6f * r, wide);
    case Goal::FourBagger: return Word("XXXX", c, 0.5f * r, wide);
    case Goal::TenthDouble: return twoLines("10", "XX");
    case Goal::CleanGame: return Place(icons::RoundStar(), c, 1.3f * r);
    case Goal::SpareEveryFrame: return twoLines("10", "///");
    case Goal::Score200: return Word("200", c, 0.6f * r, wide);
    case Goal::Score250: return Word("250", c, 0.6f * r, wide);
    case Goal::Perfect300:
      return Union({Place(icons::Crown(), upper - Vec2{0, 0.05f * r}, 0.75f * r), Word("300", lower, 0.5f * r, wide)});
    case Goal::SevenTen: return pinsOver({-0.55f * r, 0.55f * r}, "7-10");
    case Goal::FourSix: return pinsOver({-0.38f * r, 0.38f * r}, "4-6");
    // The offsets go from left to right as the pins stand, not in the name's order: the 2, the
    // head pin, then the 10.
    case Goal::Washout: return pinsOver({-0.45f * r, 0.0f, 0.6f * r}, "1-2-10");
    case Goal::FirstWin: return Place(icons::Crown(), c, 1.25f * r);
    case Goal::EveryOpponent: return twoLines("VS", "6/6");
    case Goal::TopDifficulty:
      return Union({Place(icons::RoundStar(), c + Vec2{-0.5f * r, 0.12f * r}, 0.6f * r),
                    Place(icons::RoundStar(), c - Vec2{0, 0.12f * r}, 0.7f * r),
                    Place(icons::RoundStar(), c + Vec2{0.5f * r, 0.12f * r}, 0.6f * r)});
    case Goal::EveryAlley: {
      // A lane seen from the bowler's end, ten boards of it.
      const Sdf lane = Polygon({c + Vec2{-0.22f * r, -0.55f * r}, c + Vec2{0.22f * r, -0.55f * r},
                                c + Vec2{0.5f * r, 0.2f * r}, c + Vec2{-0.5f * r, 0.2f * r}});
      return Union({lane, Word("10", c + Vec2{0, 0.52f * r}, 0.34f * r, wide)});
    }
    case Goal::PassAndPlay: return Place(icons::Friends(), c, 1.35f * r);
    case Goal::TenGames: return Word("10", c, 0.65f * r, wide);
    case Goal::HundredGames: return Word("100", c, 0.6f * r, wide);
  }
  // A goal value without a case above ends here and gets a small dot instead of an empty face.
  return Circle(c, 0.2f * r);
}

void DrawBadge(Picture& p, Goal goal, bool earned) {
  using namespace palette;
  const Vec2 c = p.centre() - Vec2{0, 0.5f};
  // The radius comes from the width alone, so an element must be at least as tall as it is wide.
  // At 40 wide the rim's radius is 18 and the face's 14.8; the 2 points left over hold the shadow.
  const float r = p.size().x * 0.5f - 2.0f;
  const float faceR = r - 3.2f;
  const Sdf rim = Circle(c, r), face = Circle(c, faceR);
  const Sdf emblem = Emblem(goal, c, faceR);
  // The locked look returns before the metal is looked up, so it is the same grey for each tier.
  if (!earned) {
    p.Fill(rim, Rgba(0.05f, 0.07f, 0.12f, 0.85f));
    p.Fill(Outline(rim, 0.6f), Hex(0x8A94A6));
    p.Fill(Outline(face, 0.45f), Hex(0x6B7588));
    p.Fill(Outline(emblem, 0.55f), Hex(0x9AA3B3));
    return;
  }
  const Metal metal = MetalOf(Pindrake::kGoalTiers[static_cast<size_t>(Pindrake::GoalIndex(goal))]);
  DropShadow(p, rim, {0, 1.0f}, 1.6f, Rgba(0, 0, 0, 0.45f));
  p.Fill(rim,
         LinearGradient(c - Vec2{r, r}, c + Vec2{r, r}, {{0.0f, metal.light}, {0.45f, metal.mid}, {1.0f, metal.dark}}));
  p.Fill(face, VerticalGradient(c.y - faceR, c.y + faceR, Shaded(kButtonBlue, 1.35f), Shaded(kButtonBlue, 0.7f)));
  p.Fill(Ellipse(c - Vec2{0, faceR * 0.5f}, Vec2{faceR * 0.7f, faceR * 0.38f}),
         VerticalGradient(c.y - faceR, c.y, Rgba(1, 1, 1, 0.28f), Rgba(1, 1, 1, 0.02f)), {.clip = &face});
  // The emblem comes after the gloss so that the gloss doesn't veil it, and its shadow is clipped
  // to the face to keep it off the metal rim.
  DropShadow(p, emblem, {0, 0.8f}, 1.0f, Rgba(0, 0, 0, 0.55f), &face);
  p.Fill(emblem, kWhite, {.clip = &face});
  p.Fill(Outline(face, 0.4f), WithAlpha(metal.dark, 0.9f));
  p.Fill(Outline(rim, 0.45f), WithAlpha(Shaded(metal.dark, 0.6f), 0.95f));
}

}  // namespace

void AddGoalElements(ArtBook& book) {
  // The cast needs the goals to be numbered from 0 without gaps. Each drawing captures its goal by
  // value because it runs after the loop has ended.
  for (int n = 0; n < Pindrake::kGoalCount; ++n) {
    const Goal goal = static_cast<Goal>(n);
    book[Pindrake::GoalBadge(goal)] = [goal](Picture& p) { DrawBadge(p, goal, true); };
    book[Pindrake::GoalBadgeLocked(goal)] = [goal](Picture& p) { DrawBadge(p, goal, false); };
  }
}

}  // namespace assetgen::atlases
