// Which goals a game earns: one table of fixture games, each bowled through
// the real scorer, with the leaves it converted and the career it adds to.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/match/GoalRules.h"
#include "game/match/ScoreData.h"
#include "match/ScoringScene.h"

using namespace Pindrake;
using match_testing::Join;
using match_testing::Repeat;
using match_testing::ScoringScene;

namespace {

// One row of the table: the balls bowled, the leaves handed to the rules, the facts of the game
// and the career before it. The expected list is complete, so a goal earned beyond it fails the
// row just as a missing one does.
struct Fixture {
  const char* name;
  std::vector<int> balls;
  std::vector<GoalLeave> leaves;
  GoalGameFacts facts;
  GoalCareer before;
  std::vector<Goal> expected;
};

// Goes through the goals by index, so equal sets give equal strings, and a failed comparison
// prints goal names instead of bits.
std::string Names(const GoalSet& set) {
  std::string out;
  for (int n = 0; n < kGoalCount; ++n)
    if (set.test(static_cast<size_t>(n))) out += std::string(kGoalNames[static_cast<size_t>(n)]) + " ";
  return out;
}

// The order of the list does not matter, and a goal listed twice sets the same bit again.
GoalSet SetOf(const std::vector<Goal>& goals) {
  GoalSet set;
  for (Goal g : goals) set.set(static_cast<size_t>(GoalIndex(g)));
  return set;
}

// The default opponent serves rows where it makes no difference who was played; rows about beaten
// opponents name their own.
GoalGameFacts Survival(bool won, int difficulty, const char* opponent = "AIPlayer02") {
  GoalGameFacts f;
  f.mode = GoalGameMode::Survival;
  f.survivalWon = won;
  f.survivalDifficulty = difficulty;
  f.opponent = opponent;
  return f;
}

GoalGameFacts PassAndPlay() {
  GoalGameFacts f;
  f.mode = GoalGameMode::PassAndPlay;
  return f;
}

// Only the alley is set, so the mode keeps its default, as in the single game rows.
GoalGameFacts OnAlley(int alley) {
  GoalGameFacts f;
  f.alley = alley;
  return f;
}

// A career before the fixture game. The game under test is not in it yet: Bowled(9) is what the
// tenth game starts from.
GoalCareer Bowled(int games, std::set<int> alleys = {}, std::set<std::string> beaten = {}) {
  return {games, std::move(alleys), std::move(beaten)};
}

const std::vector<int> kOpen = Repeat({3, 4}, 10);  // 70, no mark anywhere
const PinRack k7_10 = Pins({7, 10});
const PinRack k4_6 = Pins({4, 6});

}  // namespace

TEST(GoalRules, EachFixtureGameEarnsItsGoals) {
  using G = Goal;
  const GoalGameFacts single;
  // The score rows can be checked by hand. Strikes and 9-1 spares in turn give 20 a frame, since
  // each strike is followed by 9 and 1 and each spare by a 10: 200 in all. The 250 row makes 30 in
  // each of the first five frames, then 29, 20, 20, 30 and 30, which is 279, past 250 but short of
  // 300. Spares of 5 and 5 throughout make 150, so they earn no score goal.
  const std::vector<Fixture> table = {
      {"an open game earns nothing", kOpen, {}, single, {}, {}},
      {"a gutter game earns nothing", Repeat({0}, 20), {}, single, {}, {}},
      {"one strike", Join({{10}, Repeat({0}, 18)}), {}, single, {}, {G::FirstStrike}},
      {"one spare", Join({{6, 4}, Repeat({0}, 18)}), {}, single, {}, {G::FirstSpare}},
      {"a double is no turkey", Join({{10, 10}, Repeat({0}, 16)}), {}, single, {}, {G::FirstStrike}},
      {"three strikes in a row", Join({{10, 10, 10}, Repeat({0}, 14)}), {}, single, {}, {G::FirstStrike, G::Turkey}},
      {"strikes broken by a spare are no turkey",
       Join({{10, 10, 5, 5, 10, 10}, Repeat({0}, 10)}),
       {},
       single,
       {},
       {G::FirstStrike, G::FirstSpare}},
      {"four in a row",
       Join({{10, 10, 10, 10}, Repeat({0}, 12)}),
       {},
       single,
       {},
       {G::FirstStrike, G::Turkey, G::FourBagger}},
      {"a double in the tenth",
       Join({Repeat({3, 4}, 9), {10, 10, 2}}),
       {},
       single,
       {},
       {G::FirstStrike, G::TenthDouble}},
      {"a strike then a spare of the bonus balls is no double",
       Join({Repeat({3, 4}, 9), {10, 5, 5}}),
       {},
       single,
       {},
       {G::FirstStrike}},
      {"a spare in every frame",
       Join({Repeat({5, 5}, 10), {5}}),
       {},
       single,
       {},
       {G::FirstSpare, G::CleanGame, G::SpareEveryFrame}},
      {"strikes and spares in every frame, 200",
       Join({Repeat({10, 9, 1}, 5), {10}}),
       {},
       single,
       {},
       {G::FirstStrike, G::FirstSpare, G::CleanGame, G::Score200}},
      {"one open frame spoils a clean game",
       Join({Repeat({10, 9, 1}, 4), {9, 0}, {10, 5, 4}}),
       {},
       single,
       {},
       {G::FirstStrike, G::FirstSpare}},
      {"a 250 game",
       Join({Repeat({10}, 7), {9, 1}, {10}, {10, 10, 10}}),
       {},
       single,
       {},
       {G::FirstStrike, G::FirstSpare, G::Turkey, G::FourBagger, G::TenthDouble, G::CleanGame, G::Score200,
        G::Score250}},
      {"twelve strikes",
       Repeat({10}, 12),
       {},
       single,
       {},
       {G::FirstStrike, G::Turkey, G::FourBagger, G::TenthDouble, G::CleanGame, G::Score200, G::Score250,
        G::Perfect300}},
      {"the 7-10 converted",
       Join({{8, 2}, Repeat({0}, 18)}),
       {{k7_10, true}},
       single,
       {},
       {G::FirstSpare, G::SevenTen}},
      {"the 7-10 left standing", Join({{8, 1}, Repeat({0}, 18)}), {{k7_10, false}}, single, {}, {}},
      {"the 4-6 converted", Join({{8, 2}, Repeat({0}, 18)}), {{k4_6, true}}, single, {}, {G::FirstSpare, G::FourSix}},
      {"a washout converted (1-2-10)",
       Join({{7, 3}, Repeat({0}, 18)}),
       {{Pins({1, 2, 10}), true}},
       single,
       {},
       {G::FirstSpare, G::Washout}},
      {"the 1-2-4-7 is no washout",
       Join({{6, 4}, Repeat({0}, 18)}),
       {{Pins({1, 2, 4, 7}), true}},
       single,
       {},
       {G::FirstSpare}},
      {"a pass-and-play game", kOpen, {}, PassAndPlay(), {}, {G::PassAndPlay}},
      {"a survival win", kOpen, {}, Survival(true, 0), {}, {G::FirstWin}},
      {"a survival win at the top difficulty", kOpen, {}, Survival(true, 3), {}, {G::FirstWin, G::TopDifficulty}},
      {"a survival loss at the top difficulty", kOpen, {}, Survival(false, 3), {}, {}},
      {"the sixth opponent beaten",
       kOpen,
       {},
       Survival(true, 1, "AIPlayer06"),
       Bowled(30, {}, {"AIPlayer01", "AIPlayer02", "AIPlayer03", "AIPlayer04", "AIPlayer05"}),
       {G::FirstWin, G::EveryOpponent, G::TenGames}},
      {"an opponent beaten twice is still five",
       kOpen,
       {},
       Survival(true, 1, "AIPlayer05"),
       Bowled(30, {}, {"AIPlayer01", "AIPlayer02", "AIPlayer03", "AIPlayer04", "AIPlayer05"}),
       {G::FirstWin, G::TenGames}},
      {"the tenth game", kOpen, {}, single, Bowled(9), {G::TenGames}},
      {"the hundredth game", kOpen, {}, single, Bowled(99), {G::TenGames, G::HundredGames}},
      {"the last alley", kOpen, {}, OnAlley(9), Bowled(9, {0, 1, 2, 3, 4, 5, 6, 7, 8}), {G::TenGames, G::EveryAlley}},
      {"an alley bowled before", kOpen, {}, OnAlley(8), Bowled(9, {0, 1, 2, 3, 4, 5, 6, 7, 8}), {G::TenGames}},
      {"an alley the game does not have", kOpen, {}, OnAlley(10), Bowled(3, {0, 1, 2, 3, 4, 5, 6, 7, 8}), {}},
  };
  for (const Fixture& f : table) {
    SCOPED_TRACE(f.name);
    // Each row gets its own scorer, so no balls carry over from the row before.
    ScoringScene s;
    s.BowlAll(f.balls);
    // Some goals wait for the end of the game, so a row with too few balls would miss them for the
    // wrong reason. A failure here ends the test at that row.
    ASSERT_TRUE(s.Score().TenthFrameComplete()) << "the fixture is a whole game";
    // The game is counted before its goals are asked for, because the career goals look at totals
    // that include it: 9 games before become 10 here, and that earns TenGames.
    const GoalCareer after = CountGame(f.before, f.facts);
    // Goals come from two places, the bowler's score with its leaves and the game with the updated
    // career. A row may need both, so the sets are joined.
    const GoalSet earned = BowlerGoals(s.Score(), f.leaves) | GameGoals(f.facts, after);
    EXPECT_EQ(Names(earned), Names(SetOf(f.expected)));
  }
}

TEST(GoalRules, GoalsOfAWholeGameWaitForItsEnd) {
  // Nine strikes: the run's goals come at once, the score's only when the game is over.
  ScoringScene s;
  // The tenth frame has no ball yet, so TenthDouble is absent too, although the strikes so far are
  // unbroken.
  s.BowlAll(Repeat({10}, 9));
  ASSERT_FALSE(s.Score().TenthFrameComplete());
  EXPECT_EQ(Names(BowlerGoals(s.Score(), {})), Names(SetOf({Goal::FirstStrike, Goal::Turkey, Goal::FourBagger})));
  // Carries on in the same scorer: nine strikes and these three make the twelve of a 300 game.
  s.BowlAll({10, 10, 10});
  EXPECT_TRUE(BowlerGoals(s.Score(), {}).test(static_cast<size_t>(GoalIndex(Goal::Perfect300))));
}

TEST(GoalRules, CountGameAddsTheGameTheAlleyAndOnlyABeatenOpponent) {
  GoalCareer c = CountGame({}, OnAlley(4));
  EXPECT_EQ(c.gamesPlayed, 1);
  EXPECT_EQ(c.alleysBowled, (std::set<int>{4}));
  // Each call builds on the career the last one returned, so the loss and the win against the same
  // opponent differ only in the result.
  c = CountGame(c, Survival(false, 2, "AIPlayer03"));
  EXPECT_TRUE(c.opponentsBeaten.empty()) << "a loss beats nobody";
  c = CountGame(c, Survival(true, 2, "AIPlayer03"));
  EXPECT_EQ(c.opponentsBeaten, (std::set<std::string>{"AIPlayer03"}));
  // The loss adds no opponent but still counts as a game: one on alley 4, one lost, one won.
  EXPECT_EQ(c.gamesPlayed, 3);
}

TEST(GoalRules, AWashoutIsALeaveBowlersCallSoConverted) {
  ScoringScene s;
  // One finished game with a spare in its first frame serves all cases. The score stays the same
  // throughout, so a change in the Washout goal can come only from the leave.
  s.BowlAll(Join({{6, 4}, Repeat({0}, 18)}));
  // In the cases marked true the head pin stands with the 2 and the 10, or with the 3 and the 7,
  // and without the other corner pin. The false ones lack the head pin or the far corner: 1-3-6-10
  // has its corner on the same side as the 3, and 2-10 has no head pin.
  const std::vector<std::pair<std::vector<int>, bool>> cases = {
      {{1, 2, 10}, true}, {{1, 2, 4, 10}, true}, {{1, 3, 7}, true}, {{1, 3, 6, 7}, true},   {{1, 2, 4, 7}, false},
      {{1, 2, 4}, false}, {{1, 5}, false},       {{7, 10}, false},  {{1, 3, 6, 10}, false}, {{2, 10}, false},
  };
  for (const auto& [pins, washout] : cases) {
    std::string name;
    for (int p : pins) name += std::to_string(p) + "-";
    // Each leave is tried both converted and missed. The missed one must not earn the goal even
    // where the pins make a washout.
    const GoalLeave converted{Pins(pins), true}, missed{Pins(pins), false};
    EXPECT_EQ(BowlerGoals(s.Score(), std::span(&converted, 1)).test(size_t(GoalIndex(Goal::Washout))), washout) << name;
    EXPECT_FALSE(BowlerGoals(s.Score(), std::span(&missed, 1)).test(size_t(GoalIndex(Goal::Washout)))) << name;
  }
}
