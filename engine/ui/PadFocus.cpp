/*
 * Lets a pad drive the stage's buttons: Update reads the pad and brings the ring up, moves it or
 * taps with it, and AppendRing draws from the state Update left. Candidates are gathered afresh
 * from the node tree, so pages can come and go. The focused button is a raw pointer paired with
 * its alive token, so it must be read through focused(). The per-frame suspend and claim calls
 * must come before Update, which uses them up.
 */
#include "engine/ui/PadFocus.h"

#include <cmath>
#include <limits>

#include "engine/ui/Button.h"
#include "engine/ui/Stage.h"

namespace engine::ui {

namespace {

constexpr float kOpaqueEnough = 0.5f;
// A step goes to buttons at least this far (points) that way; sideways offset costs double.
constexpr float kMinimumStep = 1.0f;
constexpr float kSidewaysCost = 2.0f;
constexpr glm::vec4 kRingDark{0.05f, 0.05f, 0.1f, 0.9f};
constexpr glm::vec4 kRingLight{1.0f, 0.85f, 0.2f, 1.0f};

glm::vec2 DirectionOf(PadStep step) {
  switch (step) {
    case PadStep::Up: return {0.0f, 1.0f};
    case PadStep::Down: return {0.0f, -1.0f};
    case PadStep::Left: return {-1.0f, 0.0f};
    case PadStep::Right: return {1.0f, 0.0f};
    case PadStep::None: break;
  }
  return {0.0f, 0.0f};
}

// A hidden node ends the walk for its whole subtree, while a button that fails the tests still has
// its children searched. Only the centre must be on the screen, so a button partly over the edge
// can qualify.
void Collect(Node& node, const Stage& stage, std::vector<Button*>& out) {
  if (!node.visible) return;
  if (auto* button = dynamic_cast<Button*>(&node)) {
    const glm::vec2 c = PadFocus::CentreOf(*button);
    const bool onScreen = std::abs(c.x) <= 0.5f * stage.widthPoints() && std::abs(c.y) <= 0.5f * stage.heightPoints();
    if (button->enabled && onScreen && button->worldAlpha() >= kOpaqueEnough) out.push_back(button);
  }
  for (const auto& child : node.children()) Collect(*child, stage, out);
}

void AppendBar(DrawList& list, glm::vec2 min, glm::vec2 max, glm::vec4 colour) {
  Quad q;
  q.corners[0] = min;
  q.corners[1] = {max.x, min.y};
  q.corners[2] = max;
  q.corners[3] = {min.x, max.y};
  q.colour = colour;
  list.quads.push_back(q);
}

// The side bars stop short of the top and bottom ones, so no corner is painted twice; a
// translucent colour would show darker there.
void AppendFrame(DrawList& list, glm::vec2 min, glm::vec2 max, float width, glm::vec4 colour) {
  AppendBar(list, min, {max.x, min.y + width}, colour);
  AppendBar(list, {min.x, max.y - width}, max, colour);
  AppendBar(list, {min.x, min.y + width}, {min.x + width, max.y - width}, colour);
  AppendBar(list, {max.x - width, min.y + width}, {max.x, max.y - width}, colour);
}

}  // namespace

glm::vec2 PadFocus::CentreOf(const Button& button) { return button.LocalToStage(button.contentCentre()); }

glm::vec2 PadFocus::SizeOf(const Button& button) {
  // A mirrored node has a negative scale, which would turn the ring inside out without the
  // absolute values.
  const glm::vec2 s = button.contentSize() * button.worldScale();
  return {std::abs(s.x), std::abs(s.y)};
}

std::vector<Button*> PadFocus::Candidates(const Stage& stage) {
  std::vector<Button*> out;
  for (const auto& child : stage.children()) Collect(*child, stage, out);
  return out;
}

// Lower scores win. Stepping right from the origin, a button at (100, 0) scores 100 and one at
// (60, 30) scores 60 + 2 * 30 = 120, so the farther but straighter one is chosen. On a tie the
// earlier candidate stays.
Button* PadFocus::Next(const std::vector<Button*>& candidates, glm::vec2 from, PadStep step) {
  const glm::vec2 d = DirectionOf(step);
  Button* best = nullptr;
  float bestScore = std::numeric_limits<float>::max();
  for (Button* b : candidates) {
    const glm::vec2 offset = CentreOf(*b) - from;
    const float along = offset.x * d.x + offset.y * d.y;
    if (along < kMinimumStep) continue;
    const float across = std::abs(offset.x * d.y - offset.y * d.x);
    const float score = along + kSidewaysCost * across;
    if (score < bestScore) {
      bestScore = score;
      best = b;
    }
  }
  return best;
}

Button* PadFocus::focused() const { return _focusAlive.expired() ? nullptr : _focused; }

void PadFocus::Focus(Button* button) {
  _focused = button;
  _focusAlive = button ? button->aliveToken() : std::weak_ptr<bool>{};
  // Losing focus leaves the old centre in place, so the ring can return near it.
  if (button) _lastCentre = CentreOf(*button);
}

void PadFocus::Tap(Stage& stage, glm::vec2 point, TouchPhase phase) {
  Touch t;
  t.fingerId = kFinger;
  // Stage points start at the screen centre, touches at its corner in pixels. On a stage of 800 by
  // 600 points at scale 2, (100, -50) becomes (1000, 500).
  t.position =
      point * stage.displayScale() + glm::vec2(stage.widthPoints(), stage.heightPoints()) * 0.5f * stage.displayScale();
  t.phase = phase;
  stage.HandleTouches({t});
}

void PadFocus::Update(Stage& stage, const Input& input) {
  // The tap's finger lifts on the frame after it went down, as a quick tap does.
  if (_tapDown) {
    // Comes before the suspension check, so a suspended frame cannot leave the finger down. The
    // stored point serves even if the button has since gone.
    Tap(stage, _tapPoint, TouchPhase::Ended);
    _tapDown = false;
  }
  const bool suspended = _suspended, sidewaysClaimed = _sidewaysClaimed;
  _suspended = _sidewaysClaimed = false;
  if (input.touchCount() > 0) _showing = false;
  const PadState& pad = input.pad();
  PadStep step = pad.step();
  if (sidewaysClaimed && (step == PadStep::Left || step == PadStep::Right)) step = PadStep::None;
  const bool confirm = pad.GetDown(PadButton::A);
  _drawSuspended = suspended;
  if (suspended) return;

  Button* current = focused();
  if (current && !(current->visibleInTree() && current->enabled)) current = nullptr;
  const bool used = step != PadStep::None || confirm;
  // An idle pad stops here only while the ring is hidden. A shown ring goes on, to follow a moving
  // button or replace a lost one.
  if (!used && !_showing) return;
  const bool wasShowing = _showing;
  _showing = true;
  const auto candidates = Candidates(stage);
  if (!current) {
    // The ring comes back near where it was, or to the middle of the page.
    Button* nearest = nullptr;
    float best = std::numeric_limits<float>::max();
    const glm::vec2 from = wasShowing ? _lastCentre : glm::vec2(0.0f);
    for (Button* b : candidates) {
      const glm::vec2 o = CentreOf(*b) - from;
      const float d = o.x * o.x + o.y * o.y;
      if (d < best) {
        best = d;
        nearest = b;
      }
    }
    // With no candidates this focuses nothing but leaves _showing set, so the next frame can
    // search again without another press.
    Focus(nearest);
    // The press that brings the ring up only shows it.
    return;
  }
  _lastCentre = CentreOf(*current);
  if (step != PadStep::None) {
    if (Button* next = Next(candidates, _lastCentre, step)) Focus(next);
    // A step wins over a confirm in the same frame, and with no button that way the ring stays
    // put.
    return;
  }
  if (confirm) {
    _tapPoint = _lastCentre;
    _tapDown = true;
    // Kept last because press handlers run inside this call and may destroy the button.
    Tap(stage, _tapPoint, TouchPhase::Began);
  }
}

void PadFocus::AppendRing(const Stage& stage, DrawList& list) const {
  (void)stage;
  const Button* b = focused();
  if (!showing() || !b || !b->visibleInTree()) return;
  const glm::vec2 c = CentreOf(*b), half = 0.5f * SizeOf(*b) + glm::vec2(kRingGap);
  // A light band inside a dark one reads on any page colour.
  AppendFrame(list, c - half - glm::vec2(kRingWidth), c + half + glm::vec2(kRingWidth), kRingWidth, kRingDark);
  AppendFrame(list, c - half, c + half, kRingWidth, kRingLight);
}

}  // namespace engine::ui
