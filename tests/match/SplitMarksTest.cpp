// Split marks: the rules note which first balls left a split, and the boards
// ring those counts, through the scoring rules and through a scripted game.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/render/TextMesh.h"
#include "game/match/LeaveMessage.h"
#include "game/match/ScoreBoardText.h"
#include "game/match/SplitRing.h"
#include "match/MatchFlowFixture.h"
#include "match/ScoringScene.h"

namespace {

// leftSplit is only what the caller claims; it is handed to Bowl() as given. A case can therefore
// claim a split on a second ball and check that the rules ignore it.
struct Ball {
  int pins;
  bool leftSplit = false;
};

// One whole game with the slots expected to be ringed. Frames 1 to 9 take the slots of the same
// number; the tenth frame takes 10, 11 and 12, one for each of its balls.
struct SplitGame {
  const char* what;
  std::vector<Ball> balls;
  std::set<int> ringed;  // slots
};

TEST(SplitMarks, OnlyFirstBallsAtAFullRackAreRinged) {
  const std::vector<Ball> open = {{3}, {4}};
  // Gives n open frames of 3 and 4, so frames(9) is 18 balls and the next ball is the first of the
  // tenth.
  auto frames = [&](int n) {
    std::vector<Ball> out;
    for (int i = 0; i < n; ++i) out.insert(out.end(), open.begin(), open.end());
    return out;
  };
  auto join = [](std::vector<std::vector<Ball>> parts) {
    std::vector<Ball> out;
    for (auto& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
  };
  // A split counts where ten pins stood before the ball. In the tenth, 8, 2, 5 puts a fresh rack
  // before the first and third balls, hence slots 10 and 12. After 10, 8 the third ball meets the
  // two pins left, so its claimed split is dropped and slot 11 stays alone.
  const std::vector<SplitGame> games = {
      {"a converted split, an open split, a second ball said to split",
       join({{{8, true}, {2}, {8, true}, {0}, {7}, {1, true}}, frames(6), {{3}, {4}}}),
       {1, 2}},
      {"a split in the tenth, then spared", join({frames(9), {{8, true}, {2}, {5, true}}}), {10, 12}},
      {"a strike in the tenth, then a split on the fresh rack, then its second ball",
       join({frames(9), {{10}, {8, true}, {1, true}}}),
       {11}},
      {"two strikes in the tenth, then a split fill ball", join({frames(9), {{10}, {10}, {8, true}}}), {12}},
  };
  for (const SplitGame& g : games) {
    SCOPED_TRACE(g.what);
    match_testing::ScoringScene s;
    for (const Ball& b : g.balls) s.Bowl(b.pins, 0, b.leftSplit);
    // What the display was told and what the score data holds are gathered separately and each
    // compared with the expectation, so a mistake in one cannot hide behind the other.
    std::set<int> ringed, noted;
    // The map also keeps entries that were told false, so its keys alone do not say what is
    // ringed.
    for (const auto& [at, split] : s.shown->splits)
      if (split) ringed.insert(at.second);
    for (int slot = 1; slot <= 12; ++slot)
      if (s.Score().Slot(slot).isSplit) noted.insert(slot);
    EXPECT_EQ(ringed, g.ringed);
    EXPECT_EQ(noted, g.ringed);
    EXPECT_TRUE(s.Score().TenthFrameComplete()) << "the game was bowled to its end";
  }
}

using match_test::MatchFlow;

// A missing object or ring fails the expectation here as well as returning false; otherwise an
// EXPECT_FALSE on a misspelled name would pass unnoticed.
bool Ringed(MatchFlow& m, const std::string& name) {
  auto* o = m.t->Find(name);
  auto* ring = o ? o->GetComponent<Pindrake::SplitRing>() : nullptr;
  EXPECT_NE(ring, nullptr) << name;
  return ring && ring->shown();
}

// The marker text matches no real mark, so a wrong object name shows up plainly in the failure.
std::string Text(MatchFlow& m, const std::string& name) {
  auto* o = m.t->Find(name);
  return o ? Pindrake::GetScoreBoardText(*o) : std::string("<missing>");
}

// Empty means that no leave is on show. The game scene must be loaded, since the tagged controller
// is used without a check.
std::string LeaveShown(MatchFlow& m) {
  auto* leave = m.t->FindWithTag(Pindrake::Tags::gameController)->GetComponent<Pindrake::LeaveMessage>();
  auto* text = leave && leave->shown() ? leave->shown()->GetComponent<engine::TextMesh>() : nullptr;
  return text ? text->text() : "";
}

// One ball whose leave the rack reports; the leave's name is read before it fades.
std::string BowlLeaving(MatchFlow& m, int count, std::vector<int> leave) {
  // The count and its leave are queued as a pair before FinishedBowl(), so both are there when the
  // controller closes the ball.
  m.pins->counts.push_back(count);
  m.pins->leaves.push_back(std::move(leave));
  m.controller().FinishedBowl();
  m.t.Frames(2);
  const std::string shown = LeaveShown(m);
  m.WaitForMessages();
  return shown;
}

TEST(SplitMarks, AScriptedGameRingsItsSplitsAndNamesItsLeaves) {
  MatchFlow m(1);
  m.Start();
  EXPECT_EQ(BowlLeaving(m, 8, {7, 10}), "7-10 SPLIT");
  EXPECT_EQ(BowlLeaving(m, 2, {}), "") << "a spare leaves nothing to name";
  EXPECT_EQ(BowlLeaving(m, 8, {6, 10}), "6-10 LEFT");
  EXPECT_EQ(BowlLeaving(m, 1, {6}), "") << "a second ball's leave is no first-ball leave";
  EXPECT_EQ(BowlLeaving(m, 9, {10}), "SINGLE PIN");
  // Ends the third frame at 9 and 0, so the 8 that follows is a first ball at a full rack. The
  // single balls further down close their frames in the same way.
  m.Bowl(0);
  EXPECT_EQ(BowlLeaving(m, 8, {4, 9}), "4-9 SPLIT");
  m.Bowl(1);
  EXPECT_EQ(BowlLeaving(m, 7, {1, 2, 10}), "WASHOUT") << "a washout is no split: the head pin stands";
  m.Bowl(3);

  EXPECT_TRUE(Ringed(m, "1Frame1Split"));
  EXPECT_EQ(Text(m, "1Frame1Ball1"), "8");
  EXPECT_EQ(Text(m, "1Frame1Ball2"), "/") << "the converted split keeps its ring under the spare";
  EXPECT_FALSE(Ringed(m, "1Frame2Split"));
  EXPECT_FALSE(Ringed(m, "1Frame3Split"));
  EXPECT_TRUE(Ringed(m, "1Frame4Split"));
  EXPECT_FALSE(Ringed(m, "1Frame5Split"));
  // Only five frames were bowled, so these slots must exist but stay plain.
  for (int slot = 6; slot <= 12; ++slot) EXPECT_FALSE(Ringed(m, "1Frame" + std::to_string(slot) + "Split")) << slot;
  EXPECT_TRUE(m.data().Player(0)->Slot(1).isSplit);
  EXPECT_TRUE(m.data().Player(0)->Slot(4).isSplit);
}

TEST(SplitMarks, ALeaveTheRackDoesNotBearOutIsNeitherRingedNorNamed) {
  MatchFlow m(1);
  m.Start();
  // Nine pins counted, two said to stand: the count wins, and nothing is made of the leave.
  EXPECT_EQ(BowlLeaving(m, 9, {7, 10}), "");
  // The same two pins were ringed in the scripted game, where the count was 8 and 10 - 8 = 2
  // agreed with them. Here 10 - 9 = 1 does not.
  EXPECT_FALSE(Ringed(m, "1Frame1Split"));
}

}  // namespace
