/*
 * Pins down values that must not drift: the opponent ids, the keys that per-bowler results are
 * stored under, and the flags for dismissed help. The first two tests read constants and need no
 * engine. The third uses two engines to show that the flags outlive a scene load yet are not
 * shared between engines.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "game/common/PreferenceKeys.h"
#include "game/common/SaveDataTags.h"
#include "game/match/Activation.h"
#include "support/TestEngine.h"

using namespace Pindrake;

TEST(FixedNames, OpponentIdsAreSixDistinctRecordIdsWithTheLastOneMetLast) {
  std::set<std::string> seen;
  for (const char* id : SaveDataTags::playerIDs) {
    const std::string s = id;
    EXPECT_EQ(s.size(), 32u) << s;
    EXPECT_EQ(s.find_first_not_of("0123456789abcdef"), std::string::npos) << s;
    seen.insert(s);
  }
  // A repeated id collapses in the set, so six entries with one pair alike would give 5 here.
  EXPECT_EQ(seen.size(), 6u);
  EXPECT_STREQ(SaveDataTags::alientID, SaveDataTags::playerIDs.back());
}

TEST(FixedNames, PerBowlerResultKeys) {
  EXPECT_EQ(PlayerResultKeys::For(0, PlayerResultKeys::totalScore), "Player0TotalScore");
  EXPECT_EQ(PlayerResultKeys::For(1, PlayerResultKeys::totalScore), "Player1TotalScore");
  EXPECT_EQ(PlayerResultKeys::For(3, PlayerResultKeys::consecutiveSpares), "Player3ConsecutiveSpares");
}

TEST(FixedNames, HelpDismissalsLastOneEngineAndSurviveSceneLoads) {
  testing_support::TestEngine first;
  first->RegisterScene("next", [](engine::Engine&) {});
  Activation& a = Activation::Of(*first);
  EXPECT_FALSE(a.isActiveSingle || a.isActiveMultiplayer || a.isActivePractice);
  a.isActiveSingle = true;
  first->LoadScene("next");
  first.Frames(2);
  // Looked up afresh, so the flag has to be reachable through the engine after the load.
  EXPECT_TRUE(Activation::Of(*first).isActiveSingle);
  EXPECT_FALSE(Activation::Of(*first).isActivePractice);
  EXPECT_FALSE(first->prefs.HasKey("isActiveSingle")) << "never stored";

  testing_support::TestEngine second;
  EXPECT_FALSE(Activation::Of(*second).isActiveSingle);
}
