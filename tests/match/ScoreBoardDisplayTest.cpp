/*
 * Runs matches on a test engine, by bowled balls, preferences and touch events, then reads the
 * boards back by object name: texts, places, the board in front and the title card. Tests on a
 * match in play build it through MatchFlow, while the last two load the "main" scene on a bare
 * TestEngine. Glides and queued moves go on only while Frames or RunFor passes engine time, so
 * checks on where they end come after such a wait. A swipe needs coverOver first, set directly or
 * by an earlier touch.
 */
#include <gtest/gtest.h>

#include "game/match/ScoreBoardSwipeHandler.h"
#include "game/match/ScoreBoardText.h"
#include "game/throw/ThrowLinks.h"
#include "match/MatchFlowFixture.h"

using match_test::MatchFlow;

namespace {
// A missing object gives "<missing>" and not an empty string, so an expected "" (the second ball
// after a strike) also proves that the text object is there.
std::string Text(MatchFlow& m, const std::string& name) {
  auto* o = m.t->Find(name);
  return o ? Pindrake::GetScoreBoardText(*o) : std::string("<missing>");
}
}  // namespace

TEST(ScoreBoardDisplay, EveryNamedTextHoldsTheGamesMarksAndTotals) {
  MatchFlow m(1);
  m.Start();
  // X, 7/, 9-0, then eleven more balls of frames 4-9 (3,4 each), tenth X 7 3.
  const std::vector<int> balls = {10, 7, 3, 9, 0, 3, 4, 3, 4, 3, 4, 3, 4, 3, 4, 3, 4, 10, 7, 3};
  for (size_t i = 0; i + 1 < balls.size(); ++i) m.Bowl(balls[i]);
  // The last ball is bowled by hand: its count must be in the pins' list before FinishedBowl is
  // called, and two frames pass before the texts are read.
  m.pins->counts.push_back(balls.back());
  m.controller().FinishedBowl();
  m.t.Frames(2);
  struct Expect { const char* name; const char* text; };
  // Worked totals: the strike takes 7 and 3 for 20, the spare takes the 9 for 39, then 9 and 0
  // make 48. Six frames of 7 bring 90 after the ninth, and the tenth's 10 + 7 + 3 ends on 110. The
  // tenth's three balls are named as first balls of frames 10, 11 and 12, and its last ball shows
  // "3", not a spare mark.
  const Expect expected[] = {
      {"1PlayerName", "1"},   {"1Frame1Ball1", "X"},   {"1Frame1Ball2", ""},    {"1Frame2Ball1", "7"},
      {"1Frame2Ball2", "/"},  {"1Frame3Ball1", "9"},   {"1Frame3Ball2", "0"},   {"1Frame4Ball1", "3"},
      {"1Frame9Ball2", "4"},  {"1Frame10Ball1", "X"},  {"1Frame11Ball1", "7"},  {"1Frame12Ball1", "3"},
      {"1Frame1Total", "20"}, {"1Frame2Total", "39"},  {"1Frame3Total", "48"},  {"1Frame4Total", "55"},
      {"1Frame9Total", "90"}, {"1Frame10Total", "110"}, {"1FinalScore", "110"},
      {"1Frame1Number", "1"}, {"1Frame6Number", "6"},  {"1Frame10Number", "10"},
  };
  for (auto& e : expected) EXPECT_EQ(Text(m, e.name), e.text) << e.name;
  EXPECT_EQ(Text(m, "1Frame10Ball2"), "<missing>") << "the tenth frame has first-ball texts only";
  EXPECT_EQ(m.t->Find("2PlayerName"), nullptr) << "boards of bowlers not playing are put away";
}

TEST(ScoreBoardDisplay, BoardsAreLaidOutAtTheirOffsetsFromThePanel) {
  MatchFlow m(1);
  const glm::vec3 panel = m.t->Find("ScorePanel1")->position();
  struct Case { const char* name; glm::vec3 offset; };
  // Frames 1 to 5 are the upper row and 6 to 10 the lower, so frames 1 and 6 share x 117.5 with
  // marks 65 apart in y. Frame 5's second ball is at 101 - 190 = -89.
  const Case cases[] = {
      {"1PlayerName", {-120, 185, -10}},       {"1Frame1Ball1", {117.5f, 196, -10}},
      {"1Frame6Ball1", {117.5f, 131, -10}},    {"1Frame5Ball2", {101 - 190, 196, -10}},
      {"1Frame10Ball1", {-56.5875f, 131, -10}}, {"1Frame11Ball1", {-72.375f, 131, -10}},
      {"1Frame12Ball1", {-89, 131, -10}},      {"1Frame7Total", {61.75f, 112.5f, -10}},
      {"1FinalScore", {-120, 122.5f, -10}},
  };
  for (auto& c : cases) {
    auto* o = m.t->Find(c.name);
    ASSERT_NE(o, nullptr) << c.name;
    // A plain difference of world positions; the panel's rotation and scale are not taken into
    // account.
    const glm::vec3 d = o->position() - panel - c.offset;
    EXPECT_LT(glm::length(d), 1e-3f) << c.name;
  }
}

TEST(ScoreBoardDisplay, SetScreenBringsTheBowlersBoardToTheMiddleStation) {
  MatchFlow m(4);
  auto* swipe = m.t->Find("ScoreBoardHandler")->GetComponent<Pindrake::ScoreBoardSwipeHandler>();
  ASSERT_EQ(swipe->scores().size(), 4u);
  ASSERT_EQ(swipe->lerpPoints().size(), 7u);
  // Bowlers count from 0 here, so 3 is the fourth bowler. Of the seven stations, 0 to 6, index 3
  // is the middle one.
  m.t->prefs.SetInt("CurrentPlayer", 3);
  swipe->SetScreen();
  // The selection, head index and preference change within SetScreen itself; only the positions
  // need the three seconds below to glide into place.
  EXPECT_EQ(swipe->selectedItem(), 3);
  EXPECT_EQ(swipe->currentHeadIndex(), 0);
  EXPECT_EQ(m.t->prefs.GetInt("SelectedScoreboard"), 3);
  m.t.RunFor(3.0f);
  const glm::vec3 middle = swipe->lerpPoints()[3];
  EXPECT_LT(glm::length(swipe->scores()[3]->position() - middle), 1.0f) << "board 4 glides to the middle";
  EXPECT_GT(glm::length(swipe->scores()[0]->position() - middle), 100.0f);
}

TEST(ScoreBoardDisplay, ASwipeAcrossTheTopQueuesMovesThatWrap) {
  MatchFlow m(1);
  auto* swipe = m.t->Find("ScoreBoardHandler")->GetComponent<Pindrake::ScoreBoardSwipeHandler>();
  // Set directly, so this test needs no opening touch to clear the title card.
  swipe->coverOver = true;
  // Each event gets a frame of its own, so the touch, its moves and the lift arrive in separate
  // updates.
  auto push = [&](engine::InputEvent::Type type, float x) {
    m.t->input.Push({type, 0, {x, 900.0f}});
    m.t.Frames(1);
  };
  push(engine::InputEvent::Type::TouchDown, 100);
  push(engine::InputEvent::Type::TouchMove, 200);
  push(engine::InputEvent::Type::TouchMove, 300);
  push(engine::InputEvent::Type::TouchUp, 300);
  m.t.RunFor(1.0f);
  EXPECT_EQ(swipe->selectedItem(), 0) << "one board: every move wraps to itself";
  EXPECT_EQ(swipe->queuedRight(), 0) << "the queued moves have been carried out";
  EXPECT_EQ(m.t->prefs.GetInt("ScoreboardMoving"), 0);
}

TEST(ScoreBoardDisplay, OneSwipeTurnsTheBoardsByOneWhateverItsLength) {
  // A finger moving left brings on the next bowler's board, moving right the
  // previous one (round from the first to the last).
  for (int players : {2, 3}) {
    for (float length : {60.0f, 100.0f, 160.0f, 240.0f, 400.0f}) {
      for (float dir : {-1.0f, 1.0f}) {
        SCOPED_TRACE(std::to_string(players) + " bowlers, " + std::to_string(int(dir * length)) + " px");
        // A fresh match for each combination, so every swipe starts from the first board and no
        // earlier turn carries over.
        MatchFlow m(players);
        auto* swipe = m.t->Find("ScoreBoardHandler")->GetComponent<Pindrake::ScoreBoardSwipeHandler>();
        // A first touch on the lane sends the title card away and lets the boards turn.
        m.t->input.Push({engine::InputEvent::Type::TouchDown, 0, {270, 200}});
        m.t.Frames(2);
        m.t->input.Push({engine::InputEvent::Type::TouchUp, 0, {270, 200}});
        // The card needs half a second after the touch before coverOver is set; a full second
        // leaves room for that.
        m.t.RunFor(1.0f);
        ASSERT_TRUE(swipe->coverOver);
        // The swipe is centred on x 270: a 400 px move to the right runs from 70 to 470. At 10 px
        // a frame it takes 40 frames, against 6 for the 60 px one, so the long swipes also last
        // longer.
        float x = 270.0f - dir * length * 0.5f;
        m.t->input.Push({engine::InputEvent::Type::TouchDown, 0, {x, 900.0f}});
        m.t.Frames(1);
        for (float moved = 0.0f; moved < length; moved += 10.0f) {
          x += dir * 10.0f;
          m.t->input.Push({engine::InputEvent::Type::TouchMove, 0, {x, 900.0f}});
          m.t.Frames(1);
        }
        m.t->input.Push({engine::InputEvent::Type::TouchUp, 0, {x, 900.0f}});
        m.t.RunFor(1.5f);
        // From board 0 a left swipe gives 1 and a right swipe wraps to the last board. With two
        // bowlers both answers are 1, so only the three-bowler runs (1 against 2) tell the
        // directions apart.
        EXPECT_EQ(swipe->selectedItem(), dir < 0.0f ? 1 : players - 1);
        EXPECT_EQ(m.t->prefs.GetInt("SelectedScoreboard"), swipe->selectedItem());
      }
    }
  }
}

TEST(ScoreBoardDisplay, AComputerMatchShowsNoNumberOnBoardTwo) {
  MatchFlow m(2, /*survival=*/true);
  EXPECT_EQ(Text(m, "1PlayerName"), "1");
  EXPECT_EQ(m.t->Find("2PlayerName"), nullptr);
  // Board two itself is still in play; only its number is absent.
  EXPECT_NE(m.t->Find("2Frame1Ball1"), nullptr);
}

TEST(ScoreBoardDisplay, TheFirstTouchSendsTheCoverAwayAndThenAllowsSwipes) {
  MatchFlow m(2);
  auto* swipe = m.t->Find("ScoreBoardHandler")->GetComponent<Pindrake::ScoreBoardSwipeHandler>();
  auto* cover = m.t->Find("CoverPanel");
  ASSERT_NE(cover, nullptr);
  const float startX = cover->position().x;
  m.t.RunFor(1.0f);
  EXPECT_FALSE(swipe->coverOver);
  EXPECT_FLOAT_EQ(cover->position().x, startX) << "nothing moves before a touch";
  // No lift is sent: the touch going down is enough to start the card moving. The checks then fall
  // 0.3 and 0.6 seconds later, either side of the half second.
  m.t->input.Push({engine::InputEvent::Type::TouchDown, 0, {270, 200}});
  m.t.RunFor(0.3f);
  EXPECT_FALSE(swipe->coverOver);
  EXPECT_LT(cover->position().x, startX);
  m.t.RunFor(0.3f);
  EXPECT_TRUE(swipe->coverOver) << "half a second after the touch";
  m.t.RunFor(1.0f);
  EXPECT_FALSE(cover->activeSelf()) << "off to the side and put away";
}

TEST(ScoreBoardDisplay, AGameSceneOpenedWithoutSetUpIsASingleGame) {
  testing_support::TestEngine t;
  // The key must be absent at the start, or the 1 read below could be a stored value and not the
  // scene's own default.
  ASSERT_FALSE(t->prefs.HasKey("numberOfPlayers"));
  t->RegisterScene("main", Pindrake::BuildMainScene);
  t->LoadSceneImmediately("main");
  t.Frames(2);
  EXPECT_EQ(t->prefs.GetInt("numberOfPlayers"), 1);
  auto* data = t->Find("ScoreBoardHandler")->GetComponent<Pindrake::ScoreBoardData>();
  EXPECT_EQ(data->playersData.size(), 1u);
}

TEST(ScoreBoardDisplay, TheMenuRootIsThePageHostTheCamerasAndThrowSee) {
  testing_support::TestEngine t;
  t->RegisterScene("main", Pindrake::BuildMainScene);
  t->LoadSceneImmediately("main");
  t.Frames(3);
  auto* host = t->FindObjectOfType<Pindrake::CurrentPageHost>();
  ASSERT_NE(host, nullptr) << "the pin-end camera hides the page through it";
  // Hiding comes first, so the visible answer further down cannot simply be the state the page
  // started in.
  host->SetPageVisible(false);
  EXPECT_FALSE(host->IsCurrentPageVisible());
  host->SetPageVisible(true);
  EXPECT_TRUE(host->IsCurrentPageVisible());
}
