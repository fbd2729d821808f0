/*
 * Loads the main scene as a two-player survival game, lets it run three frames, then checks each
 * name in MessageNames::received against the engine's record of declared and received messages.
 */
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "game/common/MessageNames.h"
#include "game/scenes/GameScenes.h"
#include "support/TestEngine.h"

using testing_support::TestEngine;

TEST(MessageNames, EveryNameDeclaredReceivedHasAReceiverInASurvivalGame) {
  if (!engine::UnheardMessages::kChecked) GTEST_SKIP() << "receivers are noted in debug builds only";
  TestEngine t;
  // A survival game has every receiver: the opponent's turn operations too.
  engine::ArrayPrefs::SetBool(t->prefs, "SurvivialMode", true);
  t->prefs.SetInt("numberOfPlayers", 2);
  Pindrake::RegisterGameScenes(*t);
  ASSERT_TRUE(t->LoadSceneImmediately("main"));
  t.Frames(3);
  for (const char* name : Pindrake::MessageNames::received) {
    // Checked apart from reception, so a failure tells an undeclared name from an unheard one.
    EXPECT_TRUE(t->unheardMessages.declared(name)) << name;
    EXPECT_TRUE(t->unheardMessages.received(name)) << name << " is declared but nothing in a game receives it";
  }
}
