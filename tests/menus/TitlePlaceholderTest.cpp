/*
 * Taps the middle of the main menu in the game's own scenes and checks that the "main" scene
 * follows, set up for one player.
 */
#include <gtest/gtest.h>

#include "game/scenes/GameScenes.h"
#include "support/TestEngine.h"

TEST(TitlePlaceholder, PlayStartsASingleGame) {
  testing_support::TestEngine t;
  Pindrake::RegisterGameScenes(*t);
  // Three players and survival mode are stored first, so the checks pass only if Play overwrites
  // both.
  t->prefs.SetInt("numberOfPlayers", 3);
  engine::ArrayPrefs::SetBool(t->prefs, "SurvivialMode", true);
  ASSERT_TRUE(t->LoadSceneImmediately("MainMenu"));
  t.RunFor(0.5f);
  // The Play button sits at the stage's centre: pixel (270, 480) on 540 x 960.
  t->input.Push({engine::InputEvent::Type::TouchDown, 0, {270, 480}});
  t.Frames(2);
  t->input.Push({engine::InputEvent::Type::TouchUp, 0, {270, 480}});
  ASSERT_TRUE(t.RunUntil([&] { return t->activeScene() == "main"; }, 2.0f));
  EXPECT_EQ(t->prefs.GetInt("numberOfPlayers"), 1);
  EXPECT_FALSE(engine::ArrayPrefs::GetBool(t->prefs, "SurvivialMode"));
  EXPECT_EQ(t->prefs.GetString("Paused"), "false");
}
