#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <utility>

#include "engine/Prefs.h"
#include "game/common/SaveDataTags.h"
#include "game/common/UtilitiesSurvival.h"
#include "support/TestEngine.h"

using namespace Pindrake;

namespace {
std::vector<std::string> Order(engine::Engine& e) {
  return engine::ArrayPrefs::GetStringArray(e.prefs, SaveDataTags::survivalOrdering);
}
}  // namespace

TEST(SurvivalOrder, FirstSetUpShufflesAllSixWithTheLastOpponentLastAndStartsAtLevelZero) {
  testing_support::TestEngine t;
  t->prefs.SetInt(SaveDataTags::survivialModeLevel, 4);
  Utilities::CheckSurvivalSetup(*t);
  auto order = Order(*t);
  ASSERT_EQ(order.size(), 6u);
  EXPECT_EQ(order.back(), SaveDataTags::alientID);
  auto sorted = order;
  std::sort(sorted.begin(), sorted.end());
  std::vector<std::string> ids(SaveDataTags::playerIDs.begin(), SaveDataTags::playerIDs.end());
  std::sort(ids.begin(), ids.end());
  EXPECT_EQ(sorted, ids);
  EXPECT_EQ(t->prefs.GetInt(SaveDataTags::survivialModeLevel), 0);

  // Once set up, a later check keeps the run as it is.
  t->prefs.SetInt(SaveDataTags::survivialModeLevel, 3);
  Utilities::CheckSurvivalSetup(*t);
  EXPECT_EQ(Order(*t), order);
  EXPECT_EQ(t->prefs.GetInt(SaveDataTags::survivialModeLevel), 3);
}

TEST(SurvivalOrder, PastTheLastOpponentANewPassStartsOneDifficultyHigherUpToThree) {
  struct Case {
    int level, difficulty;
    int expectLevel, expectDifficulty;
    bool reordered;
  };
  const Case cases[] = {
      {5, 0, 5, 0, false},  // the last opponent is still to play
      {6, 1, 0, 2, true},
      {6, 3, 0, 3, true},
      {0, 2, 0, 2, false},
  };
  for (auto& c : cases) {
    testing_support::TestEngine t;
    // A marker order shows whether a new one was written.
    engine::ArrayPrefs::SetStringArray(t->prefs, SaveDataTags::survivalOrdering, {"marker"});
    t->prefs.SetInt(SaveDataTags::survivialModeLevel, c.level);
    t->prefs.SetInt(SaveDataTags::survivalDifficulty, c.difficulty);
    Utilities::CheckCurrentLevel(*t, 5);
    EXPECT_EQ(t->prefs.GetInt(SaveDataTags::survivialModeLevel), c.expectLevel) << c.level << "/" << c.difficulty;
    EXPECT_EQ(t->prefs.GetInt(SaveDataTags::survivalDifficulty), c.expectDifficulty) << c.level << "/" << c.difficulty;
    const auto order = Order(*t);
    EXPECT_EQ(order.size(), c.reordered ? 6u : 1u) << c.level << "/" << c.difficulty;
    if (c.reordered) {
      EXPECT_EQ(order.back(), SaveDataTags::alientID);
    }
  }
}

// Seeded alike, two runs meet the same order, on the first start and on every
// new pass; the order still depends on the seed.
TEST(SurvivalOrder, TheShuffleDrawsFromTheSeededGeneratorSoASeededRunReplays) {
  auto orders = [](uint32_t seed) {
    testing_support::TestEngine t;
    t->random.Seed(seed);
    Utilities::CheckSurvivalSetup(*t);
    const auto first = Order(*t);
    t->prefs.SetInt(SaveDataTags::survivialModeLevel, 6);
    Utilities::CheckCurrentLevel(*t, 5);
    return std::make_pair(first, Order(*t));
  };
  std::set<std::vector<std::string>> firstOrders;
  for (uint32_t seed : {1u, 2u, 3u, 4u, 5u, 6u}) {
    const auto run = orders(seed);
    EXPECT_EQ(orders(seed), run) << "seed " << seed;
    firstOrders.insert(run.first);
  }
  EXPECT_GT(firstOrders.size(), 1u);
}

// The title page makes an order on a fresh install; a seeded game after it must draw the
// same pin spots and lane wood as one that found an order already stored.
TEST(SurvivalOrder, MakingAnOrderTakesNothingFromTheEnginesStream) {
  testing_support::TestEngine t;
  t->random.Seed(42);
  engine::Random untouched(42);
  Utilities::CheckSurvivalSetup(*t);
  t->prefs.SetInt(SaveDataTags::survivialModeLevel, 6);
  Utilities::CheckCurrentLevel(*t, 5);
  EXPECT_EQ(t->random.Generator()(), untouched.Generator()());
}
