// A seeded survival game on the real lane: the human rolls a fixed line, the
// opponent bowls its own turns through the same ball, pins and physics.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/render/MeshRenderer.h"
#include "engine/render/TextureCache.h"
#include "engine/ui/UISystem.h"
#include "game/common/SaveDataTags.h"
#include "game/common/Tags.h"
#include "game/match/Activation.h"
#include "game/match/GameController.h"
#include "game/match/GameOverPPPage.h"
#include "game/match/GameState.h"
#include "game/match/InGamePage.h"
#include "game/match/InGamePausePage.h"
#include "game/match/ScoreBoardData.h"
#include "game/menus/MenuMain.h"
#include "game/menus/TitlePage.h"
#include "game/opponents/AIController.h"
#include "game/opponents/AIPlayer.h"
#include "game/opponents/SurvivalModePage.h"
#include "game/opponents/SurvivalModePanel.h"
#include "game/opponents/SurvivalResult.h"
#include "game/scenes/GameScenes.h"
#include "game/throw/BaseBallDragging.h"
#include "game/throw/BowlingBallController.h"
#include "game/throw/BowlingBallSplineController.h"
#include "game/throw/PinManager.h"
#include "support/TestEngine.h"
#include "tools/lanelab/SwipeBowler.h"

using namespace Pindrake;

namespace {
constexpr float kHumanLineX = -3.5f;  // straight into the pocket

struct Observed {
  std::vector<int> opponentBalls;  // the opponent's balls, slot by slot
  int humanTotal = 0, opponentTotal = 0;
  bool finished = false;
  bool removedAtTheEnd = false;
  bool resultPending = false;  // for the result page to apply  // the opponent left the match controller when its game ended
  int opponentThrows = 0;
  bool controlsOnDuringOpponent = false;
  bool pageShownDuringOpponent = false;  // before its ball is thrown, as for the human
  bool pageShownWhileOpponentRolls = false;
  bool wrongSkinDuringOpponent = false;
  bool wrongSkinDuringHuman = false;
  float shortestWait = 100.0f;  // from the opponent's ball being ready to its first move
  std::vector<float> stepsTaken;  // ball x at release, opponent
  std::vector<float> fullRackReleaseX;
  std::vector<float> humanReleaseX;
};

// Plays a survival game loaded in `t` to its end; the human rolls kHumanLineX,
// set directly on the drag and the path unless `human` bowls instead.
Observed PlayOutSurvivalGame(testing_support::TestEngine& t, lanelab::Bowler* human = nullptr) {
  Observed out;
  auto& textures = t->System<engine::TextureCache>();
  const auto humanSkin = textures.Load("BallSkins/ball00");
  auto* ball = t->FindWithTag(Tags::bowlingBall);
  auto* drag = ball->GetComponent<BaseBallDragging>();
  auto* controller = ball->GetComponent<BowlingBallController>();
  auto* renderer = ball->GetComponent<engine::MeshRenderer>();
  auto* match = t->FindObjectOfType<GameController>();
  auto* ai = match->GetComponent<AIController>();
  if (!ai || !ai->AIProfile) return out;
  auto* pins = t->FindWithTag(Tags::pinCollection)->GetComponent<PinManager>();
  const float startX = controller->resetPosition().x;
  const auto opponentSkin = textures.Load("BallSkins/" + ai->AIProfile->BowlingBallName());

  float readyFor = 0.0f, opponentReadyFor = 0.0f;
  bool opponentMoved = false, wasThrown = false;
  Pindrake::ScoreBoardData* board = nullptr;
  for (float time = 0.0f; time < 900.0f && t->activeScene() == "main"; time += testing_support::kFrame) {
    const float xBefore = ball->position().x;
    t.Frames(1);
    if (t->activeScene() != "main") break;
    if (human) human->Frame(*t);
    if (auto* handler = t->FindWithTag(Tags::scoreBoardHandler)) board = handler->GetComponent<ScoreBoardData>();
    if (board && board->playersData.size() == 2) {
      out.humanTotal = board->playersData[0].totalScore;
      out.opponentTotal = board->playersData[1].totalScore;
      out.opponentBalls.clear();
      for (auto& frame : board->playersData[1].frames)
        for (int pins : {frame.frameBall1, frame.frameBall2}) out.opponentBalls.push_back(pins);
    }
    const bool thrown = controller->ForcesApplied();
    // Gone once the opponent's game is over.
    ai = match->GetComponent<AIController>();
    const bool opponentTurn = ai && ai->active;
    if (opponentTurn) {
      out.controlsOnDuringOpponent |= AreControlsEnabled(*t);
      if (auto* root = t->FindObjectOfType<MenuMain>()) {
        (thrown ? out.pageShownWhileOpponentRolls : out.pageShownDuringOpponent) |= root->IsCurrentPageVisible();
      }
      out.wrongSkinDuringOpponent |= renderer->sharedMaterial->mainTexture != opponentSkin;
      if (!thrown && drag->canGrabBowlingBall() && !match->animPlaying) {
        opponentReadyFor += testing_support::kFrame;
        if (!opponentMoved && std::abs(ball->position().x - xBefore) > 1e-4f) {
          opponentMoved = true;
          out.shortestWait = std::min(out.shortestWait, opponentReadyFor);
        }
      }
      if (thrown && !wasThrown) {
        ++out.opponentThrows;
        out.stepsTaken.push_back(ball->position().x);
        if (pins && pins->WhichPinsStanding().size() == 10) out.fullRackReleaseX.push_back(ball->position().x - startX);
        opponentReadyFor = 0.0f;
        opponentMoved = false;
      }
    } else if (!match->animPlaying && !match->gameOverPlaying && AreControlsEnabled(*t)) {
      out.wrongSkinDuringHuman |= renderer->sharedMaterial->mainTexture != humanSkin;
      if (thrown && !wasThrown) out.humanReleaseX.push_back(ball->position().x - startX);
      if (human) {
        wasThrown = thrown;
        continue;
      }
      const bool ready = drag->canGrabBowlingBall() && !thrown && !IsGamePaused(*t);
      readyFor = ready ? readyFor + testing_support::kFrame : 0.0f;
      if (readyFor > 0.3f && readyFor < 0.3f + testing_support::kFrame) drag->_movePosition.x = kHumanLineX;
      if (readyFor > 0.7f) {
        controller->ThrowBall();
        auto* path = ball->GetComponent<BowlingBallSplineController>();
        path->SetSwipeDirection(SwipeDirection::Straight);
        path->ThrowAngle(0.0f);
        readyFor = 0.0f;
      }
    }
    wasThrown = thrown;
  }
  out.finished = t->activeScene() == "PassGameOver";
  out.removedAtTheEnd = out.finished && !ai;
  out.resultPending = SurvivalResult::IsPending(*t);
  return out;
}

Observed PlaySurvivalGame(unsigned seed, int level, int difficulty, lanelab::Bowler* human = nullptr) {
  testing_support::TestEngine t;
  t->random.Seed(seed);
  auto& prefs = t->prefs;
  prefs.SetInt(SaveDataTags::numberOfPlayers, 2);
  engine::ArrayPrefs::SetBool(prefs, SaveDataTags::survivialMode, true);
  engine::ArrayPrefs::SetStringArray(prefs, SaveDataTags::survivalOrdering,
                                     {SaveDataTags::playerIDs.begin(), SaveDataTags::playerIDs.end()});
  prefs.SetInt(SaveDataTags::survivialModeLevel, level);
  prefs.SetInt(SaveDataTags::survivalDifficulty, difficulty);
  Activation::Of(*t).isActiveMultiplayer = true;
  RegisterGameScenes(*t);
  if (!t->LoadSceneImmediately("main")) return {};
  return PlayOutSurvivalGame(t, human);
}

// A level of -1 means that no match was found.
struct Meeting {
  int level = -1, difficulty = -1;  // in the base order
};

// The first opponent and difficulty of the cast whose full-rack step
// description satisfies `wanted`.
template <class Wanted>
Meeting FirstMeeting(Wanted wanted) {
  testing_support::TestEngine t;
  const auto profiles = t->assets.LoadJson("SurvivalModeProfiles");
  if (!profiles) return {};
  for (int level = 0; level < static_cast<int>(SaveDataTags::playerIDs.size()); ++level)
    for (int d = 0; d < 4; ++d)
      if (wanted((*profiles)[SaveDataTags::playerIDs[static_cast<size_t>(level)]]["ai"][d][0]["move"]))
        return {level, d};
  return {};
}

// Its first balls roll from where the ball was reset.
Meeting StandingStillAtAFullRack() {
  return FirstMeeting([](const nlohmann::json& move) { return !move["isEnabled"].get<bool>(); });
}

constexpr float kShortestFullRackStep = 1.0f;
// Every first ball of a frame steps at least kShortestFullRackStep aside.
Meeting SteppingAsideAtAFullRack() {
  return FirstMeeting([](const nlohmann::json& move) {
    return move["isEnabled"].get<bool>() && move["moveAmount"][0].get<float>() >= kShortestFullRackStep;
  });
}

}  // namespace

TEST(SurvivalGame, TheOpponentBowlsItsOwnTurnsWithItsBallAndTheSameSeedReplaysTheGame) {
  const Meeting still = StandingStillAtAFullRack();
  ASSERT_GE(still.level, 0) << "no opponent of the cast rolls its first ball without a step";
  const Observed game = PlaySurvivalGame(20261224, still.level, still.difficulty);
  ASSERT_TRUE(game.finished);
  EXPECT_TRUE(game.removedAtTheEnd);
  EXPECT_TRUE(game.resultPending);
  EXPECT_GE(game.opponentThrows, 10);
  EXPECT_LE(game.opponentThrows, 21);
  EXPECT_FALSE(game.controlsOnDuringOpponent);
  EXPECT_TRUE(game.pageShownDuringOpponent) << "the pause button is there while the opponent gets ready";
  EXPECT_FALSE(game.pageShownWhileOpponentRolls);
  EXPECT_FALSE(game.wrongSkinDuringOpponent);
  EXPECT_FALSE(game.wrongSkinDuringHuman);
  // The ball stands still for the opponent's wait before it steps.
  EXPECT_GE(game.shortestWait, AIPlayer::kWaitBeforeThrow - 0.05f);
  EXPECT_GT(game.opponentTotal, 0);

  ASSERT_GE(game.fullRackReleaseX.size(), 5u);
  for (float x : game.fullRackReleaseX) EXPECT_NEAR(x, 0.0f, 1e-3f) << "a disabled move rolls from the reset position";
  // It also bowled at part racks, where the hooked description steps towards the target.
  EXPECT_GT(game.stepsTaken.size(), game.fullRackReleaseX.size());

  const Observed again = PlaySurvivalGame(20261224, still.level, still.difficulty);
  EXPECT_EQ(again.opponentBalls, game.opponentBalls);
  EXPECT_EQ(again.stepsTaken, game.stepsTaken);
  EXPECT_EQ(again.opponentTotal, game.opponentTotal);
  EXPECT_EQ(again.humanTotal, game.humanTotal);
}

// A player who throws by swipe leaves the drag to the swipe when the finger
// rises; the opponent's next ball must still take its own step.
TEST(SurvivalGame, AfterAPlayersSwipesTheOpponentStillStepsBeforeItsThrows) {
  const Meeting stepping = SteppingAsideAtAFullRack();
  ASSERT_GE(stepping.level, 0) << "no opponent of the cast steps at a full rack";
  lanelab::SwipeBowler swiper(kHumanLineX);
  const Observed game = PlaySurvivalGame(20270103, stepping.level, stepping.difficulty, &swiper);
  ASSERT_TRUE(game.finished);
  // The human's balls were slid and thrown by the touches alone.
  ASSERT_GE(game.humanReleaseX.size(), 10u);
  EXPECT_GE(swiper.throwsStarted(), static_cast<int>(game.humanReleaseX.size()));
  for (float x : game.humanReleaseX) EXPECT_NEAR(x, kHumanLineX, 0.1f) << "the finger slid the ball to its line";

  ASSERT_GE(game.fullRackReleaseX.size(), 5u);
  for (float x : game.fullRackReleaseX)
    EXPECT_GE(std::abs(x), kShortestFullRackStep - 0.05f) << "the opponent rolled from the reset position";
  std::vector<float> distinct = game.stepsTaken;
  std::sort(distinct.begin(), distinct.end());
  distinct.erase(
      std::unique(distinct.begin(), distinct.end(), [](float a, float b) { return std::abs(a - b) < 0.01f; }),
      distinct.end());
  EXPECT_GE(distinct.size(), game.stepsTaken.size() / 2) << "the opponent's releases hardly differ ball to ball";
}

namespace {
// Presses and releases at the button's centre. The stage's origin is the middle of the screen: at
// scale 2 on an 800 by 600 screen, stage point (10, -20) becomes (20, -40) + (400, 300) = (420,
// 260) in pixels.
void Tap(testing_support::TestEngine& t, const engine::ui::Button& button) {
  auto& stage = t->System<engine::ui::UISystem>().stage();
  const glm::vec2 pixels = button.LocalToStage(button.contentCentre()) * stage.displayScale() +
                           glm::vec2(t->screen.width, t->screen.height) * 0.5f;
  t->input.Push({engine::InputEvent::Type::TouchDown, 0, pixels});
  // The press gets frames of its own, so it is handled before the release arrives.
  t.Frames(2);
  t->input.Push({engine::InputEvent::Type::TouchUp, 0, pixels});
  t.Frames(2);
}
// Gives null both when there is no menu and when another type of page is showing, so a null check
// also proves which page is open.
template <class Page> Page* Current(testing_support::TestEngine& t) {
  auto* root = MenuMain::instance(*t);
  return root ? dynamic_cast<Page*>(root->currentPage()) : nullptr;
}
}  // namespace

// The player pauses while the opponent gets ready to bowl, by the back key or
// the pause button: its throw waits under the pause page, for as long as the
// page stays, and goes on from there after Resume.
TEST(SurvivalGame, ThePlayerMayPauseDuringTheOpponentsTurnAndItsThrowWaitsUnderThePausePage) {
  for (const bool byKey : {true, false}) {
    SCOPED_TRACE(byKey ? "back key" : "pause button");
    testing_support::TestEngine t;
    t->random.Seed(7);
    auto& prefs = t->prefs;
    prefs.SetInt(SaveDataTags::numberOfPlayers, 2);
    engine::ArrayPrefs::SetBool(prefs, SaveDataTags::survivialMode, true);
    engine::ArrayPrefs::SetStringArray(prefs, SaveDataTags::survivalOrdering,
                                       {SaveDataTags::playerIDs.begin(), SaveDataTags::playerIDs.end()});
    Activation::Of(*t).isActiveMultiplayer = true;
    RegisterGameScenes(*t);
    ASSERT_TRUE(t->LoadSceneImmediately("main"));
    auto* ball = t->FindWithTag(Tags::bowlingBall);
    auto* drag = ball->GetComponent<BaseBallDragging>();
    auto* controller = ball->GetComponent<BowlingBallController>();
    auto* match = t->FindObjectOfType<GameController>();
    auto* ai = match->GetComponent<AIController>();
    ASSERT_TRUE(ai && ai->AIProfile);

    // The human's first frame, rolled straight, until the opponent waits to bowl.
    const auto opponentWaits = [&] {
      return ai->active && drag->canGrabBowlingBall() && !controller->ForcesApplied() && !match->animPlaying &&
             MenuMain::instance(*t)->IsCurrentPageVisible();
    };
    for (float waited = 0.0f; !opponentWaits() && waited < 60.0f; waited += testing_support::kFrame) {
      t.Frames(1);
      if (!ai->active && AreControlsEnabled(*t) && !IsGamePaused(*t) && drag->canGrabBowlingBall() &&
          !controller->ForcesApplied() && !match->animPlaying) {
        t.RunFor(0.5f);
        controller->ThrowBall();
        auto* path = ball->GetComponent<BowlingBallSplineController>();
        path->SetSwipeDirection(SwipeDirection::Straight);
        path->ThrowAngle(0.0f);
      }
    }
    ASSERT_TRUE(opponentWaits()) << "the opponent's turn came, with the pause button on screen";
    t.RunFor(0.3f);
    ASSERT_FALSE(controller->ForcesApplied()) << "still in its wait before the throw";
    const glm::vec3 heldAt = ball->position();

    if (byKey) {
      t->input.Push({engine::InputEvent::Type::KeyDown, 0, {}, engine::Key::Escape});
      t.Frames(1);
      t->input.Push({engine::InputEvent::Type::KeyUp, 0, {}, engine::Key::Escape});
      t.Frames(1);
    } else {
      ASSERT_NE(Current<InGamePage>(t), nullptr);
      Tap(t, *Current<InGamePage>(t)->pauseButton);
    }
    t.RunFor(0.3f);
    ASSERT_NE(Current<InGamePausePage>(t), nullptr) << "the pause page is open";
    EXPECT_TRUE(IsGamePaused(*t));
    t.RunFor(4.0f);
    EXPECT_FALSE(controller->ForcesApplied()) << "the opponent does not bowl under the pause page";
    EXPECT_LT(glm::distance(ball->position(), heldAt), 1e-3f) << "nor steps the ball aside";
    EXPECT_TRUE(ai->active);

    const float resumedAt = t->time.time;
    Tap(t, *Current<InGamePausePage>(t)->resumeGame);
    t.RunFor(0.3f);
    ASSERT_NE(Current<InGamePage>(t), nullptr);
    EXPECT_FALSE(IsGamePaused(*t));
    EXPECT_FALSE(AreControlsEnabled(*t)) << "still the opponent's turn";
    ASSERT_TRUE(t.RunUntil([&] { return controller->ForcesApplied(); }, 5.0f)) << "it bowls once play goes on";
    EXPECT_GE(t->time.time - resumedAt, AIPlayer::kWaitBeforeThrow - 0.35f) << "the rest of its wait, not cut short";
    auto* board = t->FindWithTag(Tags::scoreBoardHandler)->GetComponent<ScoreBoardData>();
    const int ballsBefore = board->playersData[1].currentBowl + 10 * board->playersData[1].currentFrame;
    ASSERT_TRUE(t.RunUntil([&] { return !controller->ForcesApplied(); }, 15.0f)) << "its ball ends";
    t.Frames(2);
    EXPECT_NE(board->playersData[1].currentBowl + 10 * board->playersData[1].currentFrame, ballsBefore)
        << "and is counted for the opponent";
  }
}

// From the title's Vs through a real game against the first opponent to the
// result, and on to the next survival page (after a win) or a new game.
TEST(SurvivalGame, FromTheTitleThroughAGameAndTheResultToWhatComesNext) {
  std::vector<std::string> errors;  // outlives the engine, whose log it listens to
  testing_support::TestEngine t;
  t->random.Seed(5);
  Activation::Of(*t).isActiveMultiplayer = true;
  RegisterGameScenes(*t);
  // Every picture of the run is found: the opponents' portraits, balls, boards and plates.
  t->log.AddListener([&](const engine::LogEntry& e) {
    if (e.type == engine::LogType::Error) errors.push_back(e.text);
  });
  ASSERT_TRUE(t->LoadSceneImmediately("MainMenu"));
  t.RunFor(0.5f);
  Tap(t, *Current<TitlePage>(t)->vs);
  t.RunFor(0.5f);
  auto* survival = Current<SurvivalModePage>(t);
  ASSERT_NE(survival, nullptr);
  ASSERT_EQ(survival->level, 0);
  // Kept from before the game, to name the opponent just met, order[0], and the one due after a
  // win, order[1].
  const auto order = engine::ArrayPrefs::GetStringArray(t->prefs, SaveDataTags::survivalOrdering);
  Tap(t, *survival->startGame);
  ASSERT_TRUE(t.RunUntil([&] { return t->activeScene() == "main"; }, 2.0f));
  const Observed game = PlayOutSurvivalGame(t);
  ASSERT_TRUE(game.finished);
  t.RunFor(0.5f);
  auto* result = Current<GameOverPPPage>(t);
  ASSERT_NE(result, nullptr);
  ASSERT_GE(result->label.size(), 3u);
  // A tie goes to the human. The seed doesn't promise a winner, so both outcomes are followed
  // below.
  const bool won = game.humanTotal >= game.opponentTotal;
  // The result must still name the opponent just played, even though a win has already moved the
  // stored level on.
  EXPECT_EQ(SurvivalResult::Opponent(*t), order[0]);
  Tap(t, *result->playAgain);
  t.RunFor(0.5f);
  if (won) {
    auto* next = Current<SurvivalModePage>(t);
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->level, 1);
    EXPECT_EQ(next->survivalModePanel.back()->name, order[1]);
  } else {
    // After a loss the button goes straight into another game, back at the first opponent.
    EXPECT_EQ(t->activeScene(), "main");
    EXPECT_EQ(t->prefs.GetInt(SaveDataTags::survivialModeLevel), 0);
  }
  EXPECT_EQ(t->prefs.GetInt(SaveDataTags::survivalChallengersDefeated), won ? 1 : 0);
  EXPECT_TRUE(errors.empty()) << (errors.empty() ? std::string() : errors.front());
}
