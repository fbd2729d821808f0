// The pictures of the help panels: how to throw straight, how to curve, how
// to swipe the scoreboards and pick pins, how to move the ball and turn the aim.
#include "Curves.h"
#include "Effects.h"
#include "ElementArt.h"
#include "HandShape.h"
#include "HelpScene.h"
#include "Icons.h"
#include "Palette.h"

namespace assetgen::atlases {

namespace {

using help::LaneView;

// The near end spans x 16 to 80 and lies at y 96, below the 90 point height these scenes are
// designed for, so the lane runs off the card's foot. The space to its right is left for the swipe
// and the hand.
constexpr LaneView kLane{.cx = 48.0f, .topY = 15.0f, .bottomY = 96.0f, .topHalf = 8.5f, .bottomHalf = 32.0f};

void DrawLaneScene(Picture& p, const help::Card& card) {
  help::DrawLane(p, kLane, card.shape);
  help::DrawPinCluster(p, kLane.At(0.0f, 0.9f), 8.5f);
}

void DrawStraightBall(Picture& p) {
  const auto card = help::DrawCard(p);
  DrawLaneScene(p, card);
  const Vec2 ball = kLane.At(0.0f, 0.22f);
  // The course starts 9 points above the ball's centre, outside its radius of 6.5, so the first
  // dot isn't hidden when the ball is painted over it.
  help::DrawBallCourse(p, {ball - Vec2{0, 9}, kLane.At(0.0f, 0.8f)}, card.shape);
  help::DrawBall(p, ball, 6.5f);
  help::DrawSwipeTrail(p, {{89, 80}, {89, 26}}, 7.0f);
  DrawHand(p, {89, 52}, 30, &card.shape);
  card.Frame(p);
}

void DrawCurveBall(Picture& p) {
  const auto card = help::DrawCard(p);
  DrawLaneScene(p, card);
  const Vec2 ball = kLane.At(-0.25f, 0.22f);
  // The control point lies beyond the lane's right edge (across 1.25), but a quadratic curve goes
  // only half way from the middle of its chord towards it. The course therefore swings out to the
  // right and comes back to the pins near the centre.
  help::DrawBallCourse(p, QuadraticBezier(ball - Vec2{0, 8}, kLane.At(1.25f, 0.55f), kLane.At(0.05f, 0.82f)), card.shape);
  help::DrawBall(p, ball, 6.5f);
  const auto swipe = QuadraticBezier({84, 82}, {106, 54}, {86, 24}, 20);
  help::DrawSwipeTrail(p, swipe, 7.0f);
  // With 20 steps, point 9 lies just before the middle of the swipe, which puts the fingertip on
  // the trail. The index depends on that step count, so change the two together.
  DrawHand(p, swipe[9], 30, &card.shape, 0.2f);
  card.Frame(p);
}

void DrawScoreCard(Picture& p, Vec2 centre, Vec2 half, float opacity, const Sdf& clip) {
  const Sdf board = RoundedRect(centre, half, 3.0f);
  // Marks inside the board are cut by both the board's rounded corners and the help card. The
  // second matters for the side boards, which stick out past the card's edge.
  const Sdf visible = Intersect(board, clip);
  const Brush inBoard{.opacity = opacity, .clip = &visible};
  DropShadow(p, board, {0, 1}, 1.5f, Rgba(0, 0, 0, 0.4f * opacity), &clip);
  p.Fill(board, VerticalGradient(centre.y - half.y, centre.y + half.y, kWhite, Hex(0xDDE5F0)), {.opacity = opacity, .clip = &clip});
  const float headerBottom = centre.y - half.y + half.y * 0.5f;
  // The rectangle is centred on the board's top edge, so its upper half is clipped away and the
  // rest covers the top quarter. For the large board (centre y 25, half height 15) the header runs
  // from y 10 to 17.5.
  p.Fill(RoundedRect({centre.x, centre.y - half.y}, {half.x, half.y * 0.5f}, 0), palette::kBlue, inBoard);
  const Rgba ink = Hex(0x2B3550);
  const int frames = 5;
  const float cell = 2.0f * half.x / frames;
  for (int i = 0; i < frames; ++i) {
    const float left = centre.x - half.x + cell * float(i);
    if (i > 0) p.Fill(Capsule({left, headerBottom}, {left, centre.y + half.y}, 0.3f), ink, inBoard);
    // The small box for the ball marks, and a running total under it.
    const Vec2 boxMin{left + cell * 0.55f, headerBottom};
    // The box starts at 0.55 of the cell and is 0.45 wide, so it ends exactly on the cell's right
    // border, tucked under the header.
    p.Fill(Outline(RoundedRect(boxMin + Vec2{cell * 0.225f, cell * 0.225f}, {cell * 0.225f, cell * 0.225f}, 0), 0.3f), ink, inBoard);
    p.Fill(Capsule({left + cell * 0.25f, centre.y + half.y * 0.55f}, {left + cell * 0.75f, centre.y + half.y * 0.55f}, 0.7f),
           WithAlpha(ink, 0.7f), inBoard);
    const Vec2 m = boxMin + Vec2{cell * 0.225f, cell * 0.225f};
    const float k = cell * 0.13f;
    // Frames 0, 2 and 4 show a strike's cross, frames 1 and 3 a spare's slash.
    if (i % 2 == 0) {
      p.Fill(Union({Capsule(m - Vec2{k, k}, m + Vec2{k, k}, 0.45f), Capsule(m + Vec2{-k, k}, m + Vec2{k, -k}, 0.45f)}), palette::kRed, inBoard);
    } else {
      p.Fill(Capsule(m + Vec2{-k, k}, m + Vec2{k, -k}, 0.45f), palette::kBlue, inBoard);
    }
  }
  // The outline uses the card's clip and not `inBoard`, which would cut off whatever part of the
  // line falls outside the board's edge.
  p.Fill(Outline(board, 0.35f), WithAlpha(ink, 0.9f), {.opacity = opacity, .clip = &clip});
}

void DrawSwipeScore(Picture& p) {
  const auto card = help::DrawCard(p);
  DrawScoreCard(p, {20, 26}, {26, 10}, 0.4f, card.shape);
  DrawScoreCard(p, {150, 26}, {26, 10}, 0.4f, card.shape);
  // The large board spans x 41 to 129 and overlaps each faded neighbour by 5 points, so it has to
  // be drawn after them.
  DrawScoreCard(p, {85, 25}, {44, 15}, 1.0f, card.shape);
  const Sdf arrow = Union({Capsule({60, 52}, {110, 52}, 1.4f), ArrowHead({52, 52}, {-1, 0}, 7, 4.5f), ArrowHead({118, 52}, {1, 0}, 7, 4.5f)});
  Glow(p, arrow, 3.0f, Rgba(0.6f, 0.85f, 1.0f, 0.35f));
  p.Fill(arrow, kWhite);
  DrawHand(p, {126, 47}, 24, &card.shape, -0.15f);
  card.Frame(p);
}

// A pin that is taken away stays as a flat grey disc without shadow or red ring, so its place in
// the rack can still be read.
void DrawPinDot(Picture& p, Vec2 c, float r, bool taken) {
  using namespace palette;
  const Sdf disc = Circle(c, r);
  if (taken) {
    p.Fill(disc, Rgba(0.55f, 0.6f, 0.68f, 0.55f));
    p.Fill(Outline(disc, 0.4f), Rgba(1, 1, 1, 0.45f));
    return;
  }
  DropShadow(p, disc, {0, 0.6f}, 1.0f, Rgba(0, 0, 0, 0.4f));
  p.Fill(disc, RadialGradient(c - Vec2{r * 0.3f, r * 0.35f}, r * 1.6f, {{0.0f, kWhite}, {1.0f, Hex(0xC9CED6)}}));
  p.Fill(Outline(Circle(c, r - 1.1f), 0.45f), kPinRed);
  p.Fill(Outline(disc, 0.35f), WithAlpha(Hex(0x2B3550), 0.9f));
}

void DrawPinDots(Picture& p) {
  const auto card = help::DrawCard(p);
  const float spacing = 15.0f, rowStep = 12.0f, r = 5.5f;
  const Vec2 apex{68, 51};
  // Rows from the back (four pins) to the head pin; pins 7 and 9 are taken away.
  int pin = 7;
  Vec2 tapped{};
  // The back row is drawn first, so nearer pins lie over farther ones, while the numbers rise
  // within a row.
  for (int row = 3; row >= 0; --row) {
    for (int i = 0; i <= row; ++i, ++pin) {
      const Vec2 c = apex + Vec2{(float(i) - float(row) * 0.5f) * spacing, -float(row) * rowStep};
      DrawPinDot(p, c, r, pin == 7 || pin == 9);
      if (pin == 10) tapped = c;
    }
    // After a row, `pin` is one past its last number; this steps back to the first number of the
    // row in front. Row 3 ends at 11 and 11 - 7 = 4, row 2 ends at 7 and 7 - 5 = 2, row 1 ends at
    // 4 and 4 - 3 = 1.
    pin -= 2 * row + 1;
  }
  // The rings and the hand wait until the whole rack is drawn, so no later pin covers them.
  for (float ring : {8.0f, 11.5f}) p.Fill(Outline(Circle(tapped, ring), 0.6f), Rgba(1, 1, 1, ring < 10.0f ? 0.8f : 0.4f));
  DrawHand(p, tapped + Vec2{1.5f, 2.0f}, 28, &card.shape, -0.25f);
  card.Frame(p);
}

void DrawDragBall(Picture& p) {
  const auto card = help::DrawCard(p);
  DrawLaneScene(p, card);
  const float along = 0.4f;
  const Vec2 ball = kLane.At(0.1f, along);
  // The two ghosts stand 0.72 to either side of the ball's 0.1 and share its `along`, so the
  // picture shows a purely sideways move.
  help::DrawBall(p, kLane.At(-0.62f, along), 6.0f, 0.3f);
  help::DrawBall(p, kLane.At(0.82f, along), 6.0f, 0.3f);
  for (float side : {-1.0f, 1.0f}) {
    const Sdf chevron = Place(side < 0 ? icons::ChevronLeft() : icons::ChevronRight(), ball + Vec2{side * 13.0f, 0}, 8.0f);
    DropShadow(p, chevron, {0, 0.8f}, 1.0f, Rgba(0, 0, 0, 0.4f));
    p.Fill(chevron, kWhite);
  }
  help::DrawBall(p, ball, 6.0f);
  DrawHand(p, ball + Vec2{1.0f, 1.5f}, 30, &card.shape);
  card.Frame(p);
}

// A two-headed arc over `centre`: the aim turns either way.
Sdf TurnArc(Vec2 centre, float radius, float swing) {
  // With y down, -pi/2 points up, so the arc is centred above `centre` and `swing` is half its
  // sweep.
  const float from = -kPi / 2 - swing, to = -kPi / 2 + swing;
  const Vec2 a = centre + FromAngle(from, radius), b = centre + FromAngle(to, radius);
  // The stroke stops 0.12 radians short of each end so that it doesn't poke through the arrow
  // tips, which sit 1.5 points past the ends. At radius 24 it stops 2.9 points short while the
  // head's base lies 4 points back, so they still overlap. `swing` must stay above 0.12.
  return Union({Arc(centre, radius, from + 0.12f, to - 0.12f, 1.2f),
                ArrowHead(a - FromAngle(from + kPi / 2, 1.5f), -FromAngle(from + kPi / 2), 5.5f, 3.6f),
                ArrowHead(b + FromAngle(to + kPi / 2, 1.5f), FromAngle(to + kPi / 2), 5.5f, 3.6f)});
}

void DrawAimTurn(Picture& p) {
  const auto card = help::DrawCard(p);
  DrawLaneScene(p, card);
  const Vec2 ball = kLane.At(0.0f, 0.22f);
  const float reach = 44.0f, swing = 0.26f;
  const Vec2 up{0, -1};
  help::DrawBallCourse(p, {ball + Rotated(up, -swing) * 9.0f, ball + Rotated(up, -swing) * reach}, card.shape);
  p.Fill(DottedPath({ball + Rotated(up, swing) * 9.0f, ball + Rotated(up, swing) * reach}, 4.2f, 1.1f), Rgba(1, 1, 1, 0.35f),
         {.clip = &card.shape});
  // The arc swings 0.72 radians each way against 0.26 for the dotted lines, so its arrowheads land
  // outside both of them.
  const Sdf turn = TurnArc(ball, 24.0f, 0.72f);
  Glow(p, turn, 3.0f, Rgba(0.6f, 0.85f, 1.0f, 0.35f));
  p.Fill(turn, kWhite);
  help::DrawBall(p, ball, 6.5f);
  DrawHand(p, {86, 64}, 28, &card.shape, -0.35f);
  card.Frame(p);
}

// The set-up before a throw on one wide card: the ball slid off the middle
// (a ghost where it stood, a chevron the way it went) and the aim turned from
// there towards the pins, the finger still on the ball.
void DrawSlideAim(Picture& p) {
  const auto card = help::DrawCard(p);
  constexpr LaneView lane{.cx = 85.0f, .topY = 5.0f, .bottomY = 62.0f, .topHalf = 11.0f, .bottomHalf = 42.0f};
  help::DrawLane(p, lane, card.shape);
  help::DrawPinCluster(p, lane.At(0.0f, 0.9f), 7.5f);
  const float along = 0.2f, radius = 5.5f;
  // Both spots share one `along`, so the slide is sideways only and the chevron fits half way
  // between them.
  const Vec2 rest = lane.At(0.05f, along), ball = lane.At(-0.55f, along);
  help::DrawBall(p, rest, radius, 0.3f);
  const Sdf chevron = Place(icons::ChevronLeft(), 0.5f * (rest + ball), 7.0f);
  DropShadow(p, chevron, {0, 0.8f}, 1.0f, Rgba(0, 0, 0, 0.4f));
  p.Fill(chevron, kWhite);
  const Vec2 up{0, -1};
  const float aim = 0.3f;  // turned right, back towards the pins
  help::DrawBallCourse(p, {ball + Rotated(up, aim) * 8.0f, ball + Rotated(up, aim) * 44.0f}, card.shape);
  // The faint dots go straight up from the same ball, giving the turned course a line to be
  // compared with.
  p.Fill(DottedPath({ball + up * 8.0f, ball + up * 40.0f}, 4.2f, 1.0f), Rgba(1, 1, 1, 0.35f), {.clip = &card.shape});
  const Sdf turn = TurnArc(ball, 19.0f, 0.6f);
  Glow(p, turn, 3.0f, Rgba(0.6f, 0.85f, 1.0f, 0.35f));
  p.Fill(turn, kWhite);
  help::DrawBall(p, ball, radius);
  DrawHand(p, ball + Vec2{1.0f, 1.5f}, 24, &card.shape, 0.15f);
  card.Frame(p);
}

// Each picture is drawn for a fixed design size and scaled to its element.
ArtFn Designed(Vec2 designSize, void (*draw)(Picture&)) {
  // The size and function are captured by value because the drawing outlives this call. The design
  // size has to be set before `draw`, whose coordinates are all in design points.
  return [designSize, draw](Picture& p) {
    p.UseDesignSize(designSize);
    draw(p);
  };
}

}  // namespace

void AddHelpElements(ArtBook& book) {
  // Each size belongs to the fixed coordinates of its drawing, so changing one here means laying
  // out that picture again.
  const Vec2 laneScene{110, 90};
  book["HelpStraightBall"] = Designed(laneScene, DrawStraightBall);
  book["HelpCurveBall"] = Designed(laneScene, DrawCurveBall);
  book["HelpDragBall"] = Designed(laneScene, DrawDragBall);
  book["HelpAimTurn"] = Designed(laneScene, DrawAimTurn);
  book["HelpSwipeScore"] = Designed({170, 64}, DrawSwipeScore);
  book["HelpPinDots"] = Designed({150, 64}, DrawPinDots);
  book["HelpSlideAim"] = Designed({170, 64}, DrawSlideAim);
}

}  // namespace assetgen::atlases
