// The game scene seats one to four bowlers whatever the preferences hold.
#include <gtest/gtest.h>

#include "game/match/ScoreBoardData.h"
#include "game/scenes/GameScenes.h"
#include "support/TestEngine.h"

TEST(BowlerCount, TheGameSceneSeatsOneToFourWhateverIsStored) {
  struct Case { int stored; size_t seated; bool warns; };
  // Zero and negative numbers are raised to one without a message; numbers above four are cut to
  // four and logged.
  const Case cases[] = {{0, 1, false}, {-7, 1, false}, {1, 1, false}, {3, 3, false},
                        {4, 4, false}, {5, 4, true},   {2147483647, 4, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    testing_support::TestEngine t;
    // Has to be stored before the scene loads, because the players are set up from it.
    t->prefs.SetInt("numberOfPlayers", c.stored);
    Pindrake::RegisterGameScenes(*t);
    ASSERT_TRUE(t->LoadSceneImmediately("main"));
    t.Frames(2);
    auto* board = t->FindObjectOfType<Pindrake::ScoreBoardData>();
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(board->playersData.size(), c.seated);
    // The corrected number is also written back, so a stored -7 reads as 1 afterwards.
    EXPECT_EQ(t->prefs.GetInt("numberOfPlayers"), int(c.seated));
    EXPECT_EQ(t->log.Contains("the game seats 4"), c.warns);
  }
}
