/*
 * Builds the selection scene inside a test engine and plays a finger on it. Show activates the
 * children and waits for rest, after which ScreenPoint gives the pixel position Drag can start
 * from.
 */
#include "alleys/SelectionRows.h"

#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "game/scenes/SelectionBuilder.h"

namespace alleys_test {

SelectionRows::SelectionRows(testing_support::TestEngine& engine) : t(engine) {
  selection = Pindrake::BuildSelection(*t, glm::vec3(0.0f), true);
  balls = selection->children()[0]->GetComponent<Pindrake::BowlingBallCoverFlow>();
  alleys = selection->children()[1]->GetComponent<Pindrake::LevelSelectCoverFlow>();
}

void SelectionRows::Show() {
  for (auto* child : selection->children()) child->SetActive(true);
  t.Frames(1);
  Settle();
}

glm::vec2 SelectionRows::ScreenPoint(const engine::GameObject& tile) const {
  const auto* camera = selection->children()[2]->GetComponent<engine::Camera>();
  return glm::vec2(camera->WorldToScreenPoint(tile.position()));
}

void SelectionRows::Drag(glm::vec2 from, float dx, int steps) {
  t->input.Push({engine::InputEvent::Type::TouchDown, 0, from});
  t.Frames(1);
  for (int k = 1; k <= steps; ++k) {
    // Move k lands at k/steps of the way: with dx 80 and 8 steps the finger advances 10 pixels a
    // frame, reaching the lift point before it lifts.
    t->input.Push({engine::InputEvent::Type::TouchMove, 0, from + glm::vec2(dx * float(k) / float(steps), 0.0f)});
    t.Frames(1);
  }
  t->input.Push({engine::InputEvent::Type::TouchUp, 0, from + glm::vec2(dx, 0.0f)});
  t.Frames(1);
}

}  // namespace alleys_test
