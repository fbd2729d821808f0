/*
 * Plays a whole single-player game in its own seeded engine at a fixed time step, then turns the
 * final scoreboard into marks and counts. PlayGame loads the main scene, applies the lab's tuning
 * and loops: step the engine, copy the board, let the bowler act. LineBowler times each slide, aim
 * and release by how long the ball has been ready. The result is read from the copy, because the
 * loop can end by leaving the scene that held the board.
 */
#include "GameLab.h"

#include "engine/Engine.h"
#include "game/common/Tags.h"
#include "game/match/Activation.h"
#include "game/match/FrameSlots.h"
#include "game/match/GameController.h"
#include "game/match/GameState.h"
#include "game/match/ScoreBoardData.h"
#include "game/scenes/GameScenes.h"
#include "game/throw/BaseBallDragging.h"
#include "game/throw/BowlingBallController.h"
#include "game/throw/BowlingBallSplineController.h"
#include "game/throw/SwipeDirectionLine.h"

namespace lanelab {

namespace {

constexpr float kSlideThenThrow = 0.3f;

// A strike wins over a spare, and a spare over the count, so 0 then 10 pins reads "-/".
std::string Mark(int pins, bool spare, bool strike) {
  if (strike) return "X";
  if (spare) return "/";
  return pins == 0 ? "-" : std::to_string(pins);
}

}  // namespace

// A missing component counts as not ready, so LineBowler can use drag and controller without
// checks of its own once _readyFor is above zero.
bool ReadyToBowl(engine::Engine& e, const engine::GameObject& ball) {
  auto* match = e.FindObjectOfType<Pindrake::GameController>();
  auto* drag = ball.GetComponent<Pindrake::BaseBallDragging>();
  auto* controller = ball.GetComponent<Pindrake::BowlingBallController>();
  return match && drag && controller && drag->canGrabBowlingBall() && !controller->ForcesApplied() &&
         !match->animPlaying && !Pindrake::IsGamePaused(e) && Pindrake::AreControlsEnabled(e);
}

void LineBowler::Frame(engine::Engine& e) {
  auto* ball = e.FindWithTag(Pindrake::Tags::bowlingBall);
  if (!ball) return;
  auto* drag = ball->GetComponent<Pindrake::BaseBallDragging>();
  auto* controller = ball->GetComponent<Pindrake::BowlingBallController>();
  const bool ready = ReadyToBowl(e, *ball);
  _readyFor = ready ? _readyFor + kFrame : 0.0f;
  // The window is one frame wide, so the slide target and aim are set at the half-second mark and
  // not on every frame of the wait.
  if (_readyFor >= kLookBeforeSliding && _readyFor < kLookBeforeSliding + kFrame) {
    drag->_movePosition.x = _line.startX;
    if (auto* aim = ball->GetComponentInChildren<Pindrake::SwipeDirectionLine>(true)) aim->throwAngle = _line.angle;
  }
  // Due after 0.5 + 0.3 = 0.8 seconds of unbroken readiness, which leaves the slide 0.3 seconds.
  // Bowl releases its ball with the same three calls in the same order.
  if (_readyFor >= kLookBeforeSliding + kSlideThenThrow) {
    auto* path = ball->GetComponent<Pindrake::BowlingBallSplineController>();
    controller->ThrowBall();
    path->SetSwipeDirection(_line.direction);
    path->ThrowAngle(_line.angle);
    _readyFor = 0.0f;
  }
}

// Leaves `board` untouched when the handler, its data or the player is absent, so the caller keeps
// its last copy.
void KeepBoard(engine::Engine& e, int player, Pindrake::ScoreData& board) {
  if (auto* handler = e.FindWithTag(Pindrake::Tags::scoreBoardHandler))
    if (auto* data = handler->GetComponent<Pindrake::ScoreBoardData>(); data && data->Player(player))
      board = *data->Player(player);
}

GameOutcome PlayGame(const Throw& line, unsigned seed) {
  engine::Engine e;
  e.random.Seed(seed);
  e.prefs.SetInt("numberOfPlayers", 1);  // what the title page writes for a single game
  Pindrake::Activation::Of(e).isActiveSingle = true;  // this bowler knows the controls
  Pindrake::RegisterGameScenes(e);
  GameOutcome out;
  if (!e.LoadSceneImmediately("main")) return out;
  ApplyTuning(e);

  Pindrake::ScoreData last;
  LineBowler bowler(line);
  for (float t = 0.0f; t < kGiveUpAfter && e.activeScene() == "main"; t += kFrame) {
    e.Frame(kFrame);
    KeepBoard(e, 0, last);
    bowler.Frame(e);
  }
  out.finished = e.activeScene() == "GameOver";
  out.score = last.totalScore;
  ReadBoard(last, out);
  return out;
}

// Adds to `out` without clearing it, so pass a fresh outcome.
void ReadBoard(const Pindrake::ScoreData& s, GameOutcome& out) {
  for (int f = 1; f < Pindrake::FrameSlots::kTenthFrame; ++f) {
    const auto& slot = s.Slot(f);
    ++out.strikeChances;
    if (slot.frameBall1 == 10) {
      ++out.strikes;
      out.frames += "X ";
      continue;
    }
    ++out.spareChances;
    // With 7 then 3 this is a spare: the frame reads "7/" and counts one strike chance, one spare
    // chance and one spare.
    const bool spare = slot.frameBall1 + slot.frameBall2 == 10;
    out.spares += spare ? 1 : 0;
    out.frames += Mark(slot.frameBall1, false, false) + Mark(slot.frameBall2, spare, false) + " ";
  }
  // The tenth frame's balls, each in its own slot: a ball meets a full rack
  // after a strike or a spare, else it is a spare chance; an open tenth frame
  // has no third ball.
  const int b1 = s.Slot(10).frameBall1, b2 = s.Slot(11).frameBall1, b3 = s.Slot(12).frameBall1;
  auto strikeBall = [&out](int pins) {
    ++out.strikeChances;
    out.strikes += pins == 10 ? 1 : 0;
    out.frames += Mark(pins, false, pins == 10);
  };
  auto spareBall = [&out](int pins, int left) {
    ++out.spareChances;
    out.spares += pins == left ? 1 : 0;
    out.frames += Mark(pins, pins == left, false);
  };
  strikeBall(b1);
  if (b1 == 10) {
    strikeBall(b2);
    // Tenth-frame balls of 10, 7 and 3 leave 10 - 7 = 3 for the last, giving "X7/" from two strike
    // chances and one spare chance.
    if (b2 == 10) strikeBall(b3); else spareBall(b3, 10 - b2);
  } else {
    spareBall(b2, 10 - b1);
    if (b1 + b2 == 10) strikeBall(b3);
  }
}


}  // namespace lanelab
