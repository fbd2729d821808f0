/*
 * Loads a lane into a test engine, keeps pointers to its parts and drives throws on it in
 * simulated time. The constructor registers a builder that fills `lane`; a load runs it, and
 * FindParts must follow to fetch the components of the new objects. A throw leaves the ball
 * launched, and RunUntilBallCounted then watches its forces go on and off again.
 */
#include "LaneTestScene.h"

#include <cmath>

#include "engine/physics/Rigidbody.h"
#include "game/match/GameState.h"
#include "game/match/ScoreBoardData.h"
#include "game/scenes/MainScene.h"
#include "game/throw/BaseBallDragging.h"
#include "game/throw/BowlingBallController.h"
#include "game/throw/BowlingBallSplineController.h"
#include "game/throw/PinManager.h"
#include "game/throw/PinState.h"
#include "game/throw/SwipeDirectionLine.h"

namespace lane_tests {

LaneScene::LaneScene(bool withMatch, unsigned seed) {
  // Seeded before the load, so that what the scene draws while it is built comes from this seed
  // too.
  t->random.Seed(seed);
  t->prefs.SetInt("numberOfPlayers", 1);
  t->RegisterScene("main", [this, withMatch](engine::Engine& e) {
    lane = Pindrake::BuildLane(e);
    if (withMatch) {
      Pindrake::BuildMatchObjects(e);
    } else {
      e.CreateObject("GameState")->AddComponent<Pindrake::GameState>();
    }
  });
  t->LoadSceneImmediately("main");
  FindParts(withMatch);
}

void LaneScene::NewGame() {
  t->LoadSceneImmediately("main");
  // A scene built with the match has scores, so the old pointer tells which kind this is before it
  // is replaced.
  FindParts(scores != nullptr);
}

void LaneScene::FindParts(bool withMatch) {
  state = t->FindObjectOfType<Pindrake::GameState>();
  ball = lane.ball->GetComponent<Pindrake::BowlingBallController>();
  pins = lane.pinCollection->GetComponent<Pindrake::PinManager>();
  scores = t->FindObjectOfType<Pindrake::ScoreBoardData>();
  if (!withMatch) pins->SetupPins();  // the match controller does this in the game scene
  t.Frames(2);
}

void ThrowOnLane(testing_support::TestEngine& t, Pindrake::LaneObjects& lane, float startX, float angle,
                 Pindrake::SwipeDirection direction) {
  t.RunUntil([&lane] { return lane.rig.drag->canGrabBowlingBall(); }, 5.0f);
  lane.rig.drag->_movePosition.x = startX;
  lane.rig.aimLine->throwAngle = angle;
  t.RunFor(1.0f);
  lane.ball->GetComponent<Pindrake::BaseBowlingBallController>()->ThrowBall();
  lane.rig.path->SetSwipeDirection(direction);
  lane.rig.path->ThrowAngle(angle);
}

void LaneScene::Throw(float startX, float angle, Pindrake::SwipeDirection direction) {
  ThrowOnLane(t, lane, startX, angle, direction);
}

bool LaneScene::RunUntilBallCounted(float maxSeconds) {
  // The count happens in the frame the ball is put back.
  t.RunUntil([this] { return ball->ForcesApplied(); }, 0.5f);
  return t.RunUntil([this] { return !ball->ForcesApplied(); }, maxSeconds);
}

int LaneScene::PinsUntouched() const {
  int n = 0;
  for (size_t i = 0; i < lane.pins.size(); ++i) {
    auto* pin = lane.pins[i];
    auto* s = pin->GetComponent<Pindrake::PinState>();
    // Rounding can take the dot product of two unit vectors just past 1, where acos gives NaN and
    // an upright pin would go uncounted.
    const float tilt = glm::degrees(std::acos(std::clamp(glm::dot(pin->up(), glm::vec3(0, 1, 0)), -1.0f, 1.0f)));
    const glm::vec3 d = pin->position() - pins->initialPositions.at(i);
    if (pin->activeSelf() && s->isEnabled && tilt < 1.0f && glm::length(glm::vec2(d.x, d.z)) < 0.5f) ++n;
  }
  return n;
}

}  // namespace lane_tests
