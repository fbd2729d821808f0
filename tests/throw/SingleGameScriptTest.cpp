// The example script bowls a single game from the first ball to the result scene.
#include <gtest/gtest.h>

#include "engine/input/ScriptedInput.h"
#include "game/scenes/GameScenes.h"
#include "game/scenes/LaneSceneValues.h"
#include "support/TestEngine.h"

TEST(SingleGameScript, BowlsAWholeGameToTheResultScene) {
  testing_support::TestEngine t;
  engine::ScriptedInput script;
  std::string error;
  ASSERT_TRUE(script.LoadFile(std::string(PINDRAKE_SOURCE_ASSETS_DIR) + "/../examples/single-game.txt", error)) << error;
  ASSERT_TRUE(script.quitTime().has_value());
  t->prefs.SetInt("numberOfPlayers", 1);  // what the title page writes for a single game
  Pindrake::RegisterGameScenes(*t);
  ASSERT_TRUE(t->LoadSceneImmediately("main"));

  int throws = 0;
  bool wasThrown = false;
  const bool reached = t.RunUntil([&] {
    script.Pump(t->input, t->time.unscaledTime + testing_support::kFrame);
    // Every ball starts with the match controller's reset of the one before.
    if (auto* ball = t->FindWithTag("BowlingBall")) {
      // A ball well on its way down the lane has been thrown.
      const bool thrown = ball->position().z < Pindrake::lane::kBallStartZ - 20.0f;
      if (thrown && !wasThrown) ++throws;
      wasThrown = thrown;
    }
    return t->activeScene() == "GameOver";
  }, *script.quitTime());
  EXPECT_TRUE(reached) << "after " << throws << " balls";
  EXPECT_GE(throws, 12) << "a game has at least twelve balls";
  EXPECT_LE(throws, 21);
}
