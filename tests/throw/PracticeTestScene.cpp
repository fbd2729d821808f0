/*
 * Builds the practice scene, gets past the help page and turns stage points into touch events for
 * the tests. The constructor fills the lane and the state, ball and pins pointers that the other
 * methods use. Taps go through Touch, which runs frames after each event so that the page can
 * react before the next one. After Throw, RunUntilRestood follows the ball out and back, and
 * OnItsSpot and the sound counts then look at the result.
 */
#include "throw/PracticeTestScene.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "engine/audio/AudioSystem.h"
#include "engine/ui/UISystem.h"
#include "game/match/GameState.h"
#include "game/match/InGameHelpPage.h"
#include "game/menus/MenuMain.h"
#include "game/menus/PinIndicatorSelector.h"
#include "game/menus/PracticePage.h"
#include "game/scenes/GameScenes.h"
#include "game/scenes/PracticeScene.h"
#include "game/throw/PracticeBowlingBallController.h"
#include "game/throw/PractisePinManager.h"
#include "game/throw/PinState.h"
#include "throw/LaneTestScene.h"

namespace practice_tests {

PracticeLane::PracticeLane(unsigned seed) {
  t->random.Seed(seed);
  Pindrake::RegisterGameScenes(*t);
  // Registered after the game's own scenes and under the same name, so that this builder runs and
  // its objects end up in lane. It captures this, so the PracticeLane must stay where it was
  // built.
  t->RegisterScene("Practice", [this](engine::Engine& e) { lane = Pindrake::BuildPracticeObjects(e); });
  t->prefs.SetInt("numberOfPlayers", 1);
  t->LoadSceneImmediately("Practice");
  t.Frames(2);
  // The cast gives null if another page is showing, and then there is nothing to leave.
  if (auto* help = dynamic_cast<Pindrake::InGameHelpPage*>(root().currentPage())) help->ExitHelp();
  t.RunFor(0.4f);
  state = t->FindObjectOfType<Pindrake::GameState>();
  ball = lane.ball->GetComponent<Pindrake::PracticeBowlingBallController>();
  pins = lane.pinCollection->GetComponent<Pindrake::PractisePinManager>();
}

Pindrake::MenuMain& PracticeLane::root() { return *Pindrake::MenuMain::instance(*t); }
Pindrake::PracticePage* PracticeLane::page() { return dynamic_cast<Pindrake::PracticePage*>(root().currentPage()); }
// Null whenever the current page is not the practice page, for example while the pause page is
// open.
Pindrake::PinIndicatorSelector* PracticeLane::picker() { return page() ? page()->PinIndicator() : nullptr; }

void PracticeLane::Touch(int type, glm::vec2 stagePoint) {
  auto& stage = t->System<engine::ui::UISystem>().stage();
  // Stage points count from the middle of the screen, pixels from a corner. With a 540 by 960
  // screen and a display scale of 2, the point (10, 0) becomes pixel (290, 480).
  const glm::vec2 pixels = stagePoint * stage.displayScale() + glm::vec2(t->screen.width, t->screen.height) * 0.5f;
  t->input.Push({static_cast<engine::InputEvent::Type>(type), 0, pixels});
  t.Frames(2);
}

void PracticeLane::TapAt(glm::vec2 stagePoint) {
  Touch(static_cast<int>(engine::InputEvent::Type::TouchDown), stagePoint);
  Touch(static_cast<int>(engine::InputEvent::Type::TouchUp), stagePoint);
}

void PracticeLane::TapPin(int pinNumber) {
  const auto* toggle = picker()->toggle(pinNumber);
  // LocalToStage takes in the picker's present scale and place, so the tap finds the number on the
  // large and the small rack alike. The picker must be showing.
  TapAt(toggle->LocalToStage(toggle->contentCentre()));
}

void PracticeLane::Done() {
  const auto* done = picker()->done();
  TapAt(done->LocalToStage(done->contentCentre()));
  t.RunFor(0.5f);
}

void PracticeLane::Throw(float startX, float angle, Pindrake::SwipeDirection direction) {
  lane_tests::ThrowOnLane(t, lane, startX, angle, direction);
}

bool PracticeLane::RunUntilRestood(float maxSeconds) {
  // Waits for the launch first; otherwise the next wait would end at once, because a ball not yet
  // thrown looks the same as one that is back.
  t.RunUntil([this] { return ball->ForcesApplied(); }, 0.5f);
  const bool back = t.RunUntil([this] { return !ball->ForcesApplied(); }, maxSeconds);
  t.Frames(2);  // the re-stand waits for the end of the frame
  return back;
}

bool PracticeLane::OnItsSpot(int pinNumber) const {
  const auto* pin = lane.pins[static_cast<size_t>(pinNumber - 1)];
  const auto* s = pin->GetComponent<Pindrake::PinState>();
  // Rounding can push the dot product of two unit vectors just past 1, where acos gives NaN, hence
  // the clamp. The limit of 0.5 degrees is a dot product of about 0.99996.
  const float tilt = glm::degrees(std::acos(std::clamp(glm::dot(pin->up(), glm::vec3(0, 1, 0)), -1.0f, 1.0f)));
  const glm::vec3 d = pin->position() - s->initialPosition;
  return pin->activeSelf() && s->isEnabled && tilt < 0.5f && glm::length(d) < 0.1f;
}

int PracticeLane::CountSound(const std::string& path) {
  int n = 0;
  for (auto& s : t->System<engine::AudioSystem>().played()) n += s.path == path;
  return n;
}

void PracticeLane::ClearSounds() { t->System<engine::AudioSystem>().ClearPlayed(); }

}  // namespace practice_tests
