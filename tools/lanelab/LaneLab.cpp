/*
 * Builds the lane alone in a private engine, without a match controller, bowls one ball on it and
 * measures the result. Lab owns the engine and steps it, and in each frame it watches for the
 * first pin contact and the lowest heights reached. Bowl lets the rack settle, aims, releases and
 * runs until LabBall reports the end of the turn or time runs out, then gathers the figures. The
 * tuning is shared by all labs and games, and is applied after a scene loads. IsSplit and Leave
 * work on plain lists of pin numbers.
 */
#include "LaneLab.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "engine/Engine.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/match/GameState.h"
#include "game/scenes/LaneBuilder.h"
#include "game/GameSetup.h"
#include "game/throw/BaseBallDragging.h"
#include "game/throw/BowlingBallController.h"
#include "game/throw/BowlingBallSplineController.h"
#include "game/throw/LaneSurface.h"
#include "game/throw/PinGeometry.h"
#include "game/throw/PinManager.h"
#include "game/throw/ShotMeter.h"
#include "game/throw/SwipeDirectionLine.h"

namespace lanelab {

namespace {

// GameLab.h declares kFrame and kGiveUpAfter in lanelab too, the latter as 900 seconds. Including
// it here would make the uses outside this unnamed namespace ambiguous.
constexpr float kFrame = 1.0f / 60.0f;
constexpr float kGiveUpAfter = 20.0f;  // seconds after release
constexpr float kSettle = 2.0f;
constexpr float kContactMove = 0.02f;  // a pin moved this far has been touched

// The game scene's ball controller, reporting the end of the ball to the lab
// instead of a match controller.
class LabBall : public Pindrake::BowlingBallController {
 public:
  void EndTurn() override { StartCoroutine(Report()); }
  engine::Routine Report() {
    co_await engine::Seconds(_waitBeforeReset);
    reportedAt = engine().time.time;
  }
  // Negative until the report comes; Bowl's wait ends once it reaches zero or more.
  float reportedAt = -1.0f;
};

struct Lab {
  // The scene callback captures `this` and fills `lane`, so the lab must stay at one address, and
  // the ball and pins can be looked up only after the load.
  explicit Lab(unsigned seed) {
    engine.random.Seed(seed);
    Pindrake::SetUpEngineForGame(engine);
    engine.RegisterScene("main", [this](engine::Engine& e) {
      Pindrake::LaneOptions options;
      options.addBallController = [](engine::GameObject& ball) { ball.AddComponent<LabBall>(); };
      lane = Pindrake::BuildLane(e, options);
      e.CreateObject("GameState")->AddComponent<Pindrake::GameState>();
    });
    engine.LoadSceneImmediately("main");
    ApplyTuning(engine);
    ball = lane.ball->GetComponent<LabBall>();
    pins = lane.pinCollection->GetComponent<Pindrake::PinManager>();
    pins->SetupPins();
  }
  void Frame() {
    // Read before the step, since the step that moves a pin may already have slowed or turned the
    // ball. The contact speed and angle therefore describe the ball just before the hit.
    const glm::vec3 ballVelocity = BallVelocity();
    engine.Frame(kFrame);
    if (firstContact < 0.0f && PinsDisturbed()) {
      firstContact = engine.time.time;
      contactVelocity = ballVelocity;
    }
    lowestBall = std::min(lowestBall, lane.ball->position().y);
    for (auto* pin : lane.pins) {
      const glm::vec3 p = pin->position();
      if (p.y < lowestPin) {
        lowestPin = p.y;
        lowestPinAt = p;
      }
    }
  }
  // Tests before each frame and once more after the last, so a condition met on the final step
  // still counts. A predicate that is always false simply lets the given time pass.
  template <class Pred> bool RunUntil(Pred done, float seconds) {
    for (float t = 0.0f; t < seconds; t += kFrame) {
      if (done()) return true;
      Frame();
    }
    return done();
  }
  glm::vec3 BallVelocity() const {
    auto* body = lane.ball->GetComponent<engine::Rigidbody>();
    return body ? body->velocity() : glm::vec3(0.0f);
  }
  // Any pin moved off where it stood at the release.
  bool PinsDisturbed() const {
    // Before NoteRestingPins the list is empty and this returns false, so pins shifting as the
    // rack settles are not taken for a contact.
    for (size_t i = 0; i < lane.pins.size() && i < restingPins.size(); ++i)
      if (glm::distance(lane.pins[i]->position(), restingPins[i]) > kContactMove) return true;
    return false;
  }
  void NoteRestingPins() {
    restingPins.clear();
    for (auto* pin : lane.pins) restingPins.push_back(pin->position());
  }
  std::vector<int> Standing() const {
    std::vector<int> out;
    for (size_t i = 0; i < lane.pins.size(); ++i)
      if (lane.pins[i]->activeSelf()) out.push_back(int(i) + 1);
    return out;
  }

  engine::Engine engine;
  Pindrake::LaneObjects lane;
  LabBall* ball = nullptr;
  Pindrake::PinManager* pins = nullptr;
  float lowestBall = 1e9f, lowestPin = 1e9f;
  glm::vec3 lowestPinAt{0.0f};
  std::vector<glm::vec3> restingPins;
  float firstContact = -1.0f;
  glm::vec3 contactVelocity{0.0f};
};

Tuning g_tuning;

}  // namespace

void SetTuning(const Tuning& tuning) { g_tuning = tuning; }

// A negative value keeps the game's own, while zero is a real setting. The surface is dressed
// last, after its new values are in place, and even when none of them changed.
void ApplyTuning(engine::Engine& e) {
  if (auto* pins = e.FindObjectOfType<Pindrake::PinManager>(); pins && g_tuning.spotTolerance >= 0.0f)
    pins->spotTolerance = g_tuning.spotTolerance;
  if (auto* pins = e.FindObjectOfType<Pindrake::PinManager>())
    for (auto* pin : pins->pins)
      if (auto* collider = pin->GetComponent<engine::Collider>()) {
        if (g_tuning.pinFriction >= 0.0f) collider->SetFriction(g_tuning.pinFriction);
        if (g_tuning.pinBounciness >= 0.0f) collider->SetBounciness(g_tuning.pinBounciness);
      }
  if (auto* surface = e.FindObjectOfType<Pindrake::LaneSurface>()) {
    if (g_tuning.oilVariation >= 0.0f) surface->variation = g_tuning.oilVariation;
    if (g_tuning.backEndFriction >= 0.0f) surface->backEnd.meanFriction = g_tuning.backEndFriction;
    if (g_tuning.hookCarryPerGrip >= 0.0f) surface->hookCarryPerGrip = g_tuning.hookCarryPerGrip;
    surface->DressForNextBall();
  }
}

Outcome Bowl(const Throw& t, unsigned seed, bool trace) {
  Lab lab(seed);
  Outcome out;
  lab.RunUntil([&] { return lab.lane.rig.drag->canGrabBowlingBall(); }, 5.0f);
  // A player takes a moment before the first swipe; the rack has settled by then.
  lab.RunUntil([] { return false; }, kSettle);
  // Slide and aim as a player does before the swipe.
  lab.lane.rig.drag->_movePosition.x = t.startX;
  lab.lane.rig.aimLine->throwAngle = t.angle;
  lab.RunUntil([] { return false; }, 1.0f);
  // Taken as late as possible, with no frame between this and the release, so contact is measured
  // from where the pins really stand.
  lab.NoteRestingPins();
  lab.ball->ThrowBall();
  lab.lane.rig.path->SetSwipeDirection(t.direction);
  const float released = lab.engine.time.time;
  lab.lane.rig.path->ThrowAngle(t.angle);
  int frame = 0;
  out.reported = lab.RunUntil([&] {
    // Every sixth frame at 60 a second gives one line per tenth of a second.
    if (trace && frame++ % 6 == 0) {
      const glm::vec3 p = lab.lane.ball->position();
      std::printf("  %5.2f s  ball %7.2f %6.2f %8.2f  gutter %d  pins %d  pit %d\n", lab.engine.time.time - released, p.x,
                  p.y, p.z, lab.ball->isInGutter(), lab.ball->beforePins(), lab.ball->hasEnteredPit());
    }
    return lab.ball->reportedAt >= 0.0f;
  }, kGiveUpAfter);
  out.gutter = lab.ball->isInGutter();
  if (lab.firstContact >= 0.0f) {
    const glm::vec3 v = lab.contactVelocity;
    out.firstContact = lab.firstContact - released;
    out.contactMph = Mph(std::hypot(v.x, v.z));
    // Down the lane is -z, so a ball going straight gives 0. A velocity of x 1, z -10 gives
    // atan2(1, 10), about 5.7 degrees.
    out.entryAngle = glm::degrees(std::atan2(v.x, -v.z));
  }
  // An unreported ball gets the full 20-second limit here, so check `reported` before using the
  // figure as a time.
  out.releaseToReport = out.reported ? lab.ball->reportedAt - released : kGiveUpAfter;
  out.knocked = lab.pins->ScanPinsForScore();
  out.standing = lab.Standing();
  out.lowestBall = lab.lowestBall;
  out.lowestPin = lab.lowestPin;
  out.lowestPinAt = lab.lowestPinAt;
  if (auto* meter = lab.lane.ball->GetComponent<Pindrake::ShotMeter>()) out.shot = meter->figures();
  return out;
}

RackOutcome LeaveRack(unsigned seed, float seconds) {
  Lab lab(seed);
  lab.RunUntil([] { return false; }, seconds);
  return {lab.pins->ScanPinsForScore(), lab.lowestPin};
}

// Flood-fills the standing pins into groups of neighbours. 7 and 10 stand far apart and form two
// groups, a split; 2 and 4 are neighbours and form one. The numbers must start at 1, as each one
// less one indexes the rack's spots.
bool IsSplit(const std::vector<int>& standing) {
  if (standing.size() < 2 || std::find(standing.begin(), standing.end(), 1) != standing.end()) return false;
  const auto spots = Pindrake::PinSpots(glm::vec3(0.0f));
  std::vector<int> group(standing.size(), -1);
  int groups = 0;
  for (size_t s = 0; s < standing.size(); ++s) {
    if (group[s] >= 0) continue;
    std::vector<size_t> todo{s};
    group[s] = groups;
    while (!todo.empty()) {
      const size_t a = todo.back();
      todo.pop_back();
      for (size_t b = 0; b < standing.size(); ++b) {
        const float d = glm::distance(spots[size_t(standing[a] - 1)], spots[size_t(standing[b] - 1)]);
        // The 5 per cent absorbs rounding; in a triangular rack the next nearest pins are about
        // 1.73 spacings apart. Marking a pin as it is queued keeps it from being queued twice.
        if (group[b] < 0 && d < Pindrake::kPinSpacing * 1.05f) {
          group[b] = groups;
          todo.push_back(b);
        }
      }
    }
    ++groups;
  }
  return groups >= 2;
}

float Mph(float unitsPerSecond) { return Pindrake::ShotUnits::Mph(unitsPerSecond); }

// Keeps the order given, so 3 and 10 become "3-10".
std::string Leave(const std::vector<int>& standing) {
  if (standing.empty()) return "strike";
  std::string out;
  for (int pin : standing) {
    if (!out.empty()) out += '-';
    out += std::to_string(pin);
  }
  return out;
}

}  // namespace lanelab
