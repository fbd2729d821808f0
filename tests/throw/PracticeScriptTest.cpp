// The example script plays the practice lane from the title page: all pins but
// 7 and 10 taken away, then ten balls at the split.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "engine/input/ScriptedInput.h"
#include "game/common/PreferenceKeys.h"
#include "game/common/Tags.h"
#include "game/scenes/GameScenes.h"
#include "game/throw/PinState.h"
#include "game/throw/PracticeBowlingBallController.h"
#include "game/throw/PractisePinManager.h"
#include "support/TestEngine.h"

namespace {

using Keys = Pindrake::PreferenceKeys;

// Pin numbers that stand within 0.1 units of their spots, upright within half a
// degree; and the pins that are up at all.
struct Rack {
  std::vector<int> onSpot, active;
};

Rack Look(engine::Engine& e) {
  Rack rack;
  // The rack's own list: a search by tag finds only the pins that are up.
  const auto& pins = e.FindWithTag(Pindrake::Tags::pinCollection)->GetComponent<Pindrake::PractisePinManager>()->pins;
  for (size_t i = 0; i < pins.size(); ++i) {
    const auto* pin = pins[i];
    if (!pin->activeSelf()) continue;
    rack.active.push_back(static_cast<int>(i) + 1);
    const auto* state = pin->GetComponent<Pindrake::PinState>();
    const float tilt = glm::degrees(std::acos(std::clamp(glm::dot(pin->up(), glm::vec3(0, 1, 0)), -1.0f, 1.0f)));
    if (state && glm::length(pin->position() - state->initialPosition) < 0.1f && tilt < 0.5f)
      rack.onSpot.push_back(static_cast<int>(i) + 1);
  }
  return rack;
}

}  // namespace

TEST(PracticeScript, EveryReStandPutsExactlyTheSevenAndTheTenOnTheirSpotsAndNothingIsCounted) {
  testing_support::TestEngine t;
  t->random.Seed(1);
  engine::ScriptedInput script;
  std::string error;
  ASSERT_TRUE(script.LoadFile(std::string(PINDRAKE_EXAMPLES_DIR) + "/practice-split.txt", error)) << error;
  ASSERT_TRUE(script.quitTime().has_value());
  Pindrake::RegisterGameScenes(*t);
  ASSERT_TRUE(t->LoadSceneImmediately("MainMenu"));

  const std::vector<int> split = {7, 10};
  int balls = 0, restands = 0;
  bool wasThrown = false;
  t.RunUntil([&] {
    script.Pump(t->input, t->time.unscaledTime + testing_support::kFrame);
    auto* ballObject = t->activeScene() == "Practice" ? t->FindWithTag(Pindrake::Tags::bowlingBall) : nullptr;
    auto* ball = ballObject ? ballObject->GetComponent<Pindrake::PracticeBowlingBallController>() : nullptr;
    if (!ball) return false;
    const bool thrown = ball->ForcesApplied();
    if (thrown && !wasThrown) ++balls;
    if (!thrown && wasThrown) {
      // The re-stand comes at the end of the frame the ball is put back in.
      t.Frames(1);
      ++restands;
      const Rack rack = Look(*t);
      EXPECT_EQ(rack.active, split) << "after ball " << balls;
      EXPECT_EQ(rack.onSpot, split) << "after ball " << balls;
    }
    wasThrown = thrown;
    return false;
  }, *script.quitTime());

  EXPECT_EQ(t->activeScene(), "Practice");
  EXPECT_EQ(balls, 10);
  EXPECT_EQ(restands, 10);
  for (const char* key : {Keys::bestScore, Keys::averageScore, Keys::scoreQueue, Keys::numberOfGamesPlayed,
                          Keys::mostStrikes, Keys::mostSpares, Keys::framesBowled, Keys::numberOfGutters,
                          Keys::mostGutters, Keys::gameGutters, Keys::totalPointsScored, Keys::totalStrikesMade})
    EXPECT_FALSE(t->prefs.HasKey(key)) << key;
}
