#pragma once
// The real "Selection" object built headless, its rows shown, and touches
// aimed at its tiles through its camera.
#include <glm/vec2.hpp>

#include "engine/GameObject.h"
#include "game/alleys/BowlingBallCoverFlow.h"
#include "game/alleys/LevelSelectCoverFlow.h"
#include "support/TestEngine.h"

namespace alleys_test {

struct SelectionRows {
  explicit SelectionRows(testing_support::TestEngine& t);
  // Shows the rows and lets them start and glide to rest.
  void Show();
  void Settle() { t.RunFor(1.5f); }

  // Where a tile is on the screen, in pixels.
  glm::vec2 ScreenPoint(const engine::GameObject& tile) const;
  // A finger down at `from`, dragged `dx` pixels sideways in `steps`, lifted.
  void Drag(glm::vec2 from, float dx, int steps = 8);

  testing_support::TestEngine& t;
  engine::GameObject* selection = nullptr;
  Pindrake::BowlingBallCoverFlow* balls = nullptr;
  Pindrake::LevelSelectCoverFlow* alleys = nullptr;
};

}  // namespace alleys_test
