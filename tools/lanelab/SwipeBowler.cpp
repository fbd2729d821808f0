#include "SwipeBowler.h"

#include <glm/common.hpp>

#include "engine/Engine.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "game/common/Tags.h"

namespace lanelab {

namespace {

using Touch = engine::InputEvent::Type;

constexpr int kSlideFrames = 18;  // the finger carries the ball across
constexpr int kRestFrames = 24;   // and rests on it until it has arrived
constexpr int kBeforeSwipeFrames = 12;
constexpr int kSwipeFrames = 20;
constexpr float kSwipeStartAboveBall = 0.08f;  // of the screen's height
constexpr float kSwipeRise = 0.45f;

// A stroke of `frames` moves from `from` to `to` after a touch down at `from`.
void Stroke(std::deque<std::optional<engine::InputEvent>>& plan, glm::vec2 from, glm::vec2 to, int frames) {
  plan.push_back(engine::InputEvent{Touch::TouchDown, 0, from});
  for (int k = 1; k <= frames; ++k)
    plan.push_back(engine::InputEvent{Touch::TouchMove, 0, glm::mix(from, to, float(k) / float(frames))});
}

void Idle(std::deque<std::optional<engine::InputEvent>>& plan, int frames) {
  for (int k = 0; k < frames; ++k) plan.push_back(std::nullopt);
}

}  // namespace

void SwipeBowler::PlanGesture(engine::Engine& e, const engine::GameObject& ball) {
  const engine::Camera* camera = engine::Camera::Main(e);
  if (!camera) return;
  const glm::vec3 at = ball.position();
  const auto* sphere = ball.GetComponent<engine::SphereCollider>();
  const float floorY = at.y - (sphere ? sphere->radius() : 0.0f);
  const glm::vec2 onBall(camera->WorldToScreenPoint(at));
  // Where the ball will touch the lane: the finger ends over the ball there,
  // so the lift is a release of the ball, not a tap on the lane.
  const glm::vec2 slidTo(camera->WorldToScreenPoint({_startX, floorY, at.z}));
  const glm::vec2 ballThere(camera->WorldToScreenPoint({_startX, at.y, at.z}));
  const float height = float(e.screen.height);
  const glm::vec2 swipeFrom(ballThere.x, ballThere.y + kSwipeStartAboveBall * height);
  const glm::vec2 swipeTo(swipeFrom.x, swipeFrom.y + kSwipeRise * height);

  Stroke(_planned, onBall, slidTo, kSlideFrames);
  Idle(_planned, kRestFrames);
  _planned.push_back(engine::InputEvent{Touch::TouchUp, 0, slidTo});
  Idle(_planned, kBeforeSwipeFrames);
  Stroke(_planned, swipeFrom, swipeTo, kSwipeFrames);
  _planned.push_back(engine::InputEvent{Touch::TouchUp, 0, swipeTo});
  ++_gestures;
}

void SwipeBowler::Frame(engine::Engine& e) {
  if (!_planned.empty()) {
    if (_planned.front()) e.input.Push(*_planned.front());
    _planned.pop_front();
    return;
  }
  auto* ball = e.FindWithTag(Pindrake::Tags::bowlingBall);
  _readyFor = ball && ReadyToBowl(e, *ball) ? _readyFor + kFrame : 0.0f;
  if (_readyFor < kLookBeforeSliding) return;
  _readyFor = 0.0f;
  PlanGesture(e, *ball);
}

}  // namespace lanelab
