#pragma once
// A lane for the throw tests: a floor, a camera behind the foul line, the game
// state, and the throw rig with a small stand-in for the ball controller.
#include <vector>

#include <glm/glm.hpp>

#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "game/match/GameState.h"
#include "game/throw/SwipeDirectionLine.h"
#include "game/throw/ThrowLinks.h"
#include "game/throw/ThrowRig.h"
#include "support/TestEngine.h"

namespace throw_tests {

// The ball controller's part in a throw: the thrown flag, the drag flag and
// the launch, as the ball controller provides them.
class StandInBallController : public engine::Component, public Pindrake::ThrowableBall {
 public:
  Pindrake::SwipeDirectionLine* line = nullptr;
  bool thrown = false;
  bool dragged = false;
  int launches = 0;

  void Start() override { line = gameObject().GetComponentInChildren<Pindrake::SwipeDirectionLine>(true); }
  bool ForcesApplied() const override { return thrown; }
  void ThrowBall() override {
    if (thrown) return;
    thrown = true;
    if (line) line->isThrown = true;
  }
  bool isRotating() const override { return line && line->isRotating; }
  bool isDragged() const override { return dragged; }
  void SetIsDragged(bool d) override {
    dragged = d;
    if (d && line) line->DisableThrowAngleChange();
  }
  void PlayLaunch() override { ++launches; }
};

struct ThrowScene {
  explicit ThrowScene(int screenHeight = 960, float startZ = 0.0f);

  // One finger down at the first point, through the others one frame each, up at the last.
  void Stroke(const std::vector<glm::vec2>& points);
  // A straight stroke from `from` to `to` in `steps` moves, bowed sideways by
  // `bow` pixels at its middle (positive: to the right of the stroke).
  static std::vector<glm::vec2> Bowed(glm::vec2 from, glm::vec2 to, float bow, int steps = 12);
  glm::vec2 ScreenOf(const glm::vec3& world) const;
  void Tap(glm::vec2 p);

  testing_support::TestEngine t;
  engine::Camera* camera = nullptr;
  engine::GameObject* floor = nullptr;
  Pindrake::GameState* state = nullptr;
  StandInBallController* controller = nullptr;
  Pindrake::ThrowRig rig;
};

}  // namespace throw_tests
