/*
 * Gathers balls per bowler during play and joins them with the final board into one kept game.
 * BallScored has to run before the ball enters the score record, because frame and ball number are
 * read from the record's current position. KeepGame matches balls to players by index and hands
 * the result to HistoryStore.
 */
#include "game/history/HistoryRecorder.h"

#include <ctime>

#include "engine/Engine.h"
#include "game/common/PreferenceKeys.h"
#include "game/history/HistoryStore.h"
#include "game/match/FrameSlots.h"
#include "game/match/ScoreBoardData.h"

namespace Pindrake {

KeptBall NextBallOf(const ScoreData& score) {
  KeptBall ball;
  // From kTenthFrame on, currentFrame counts the balls of the tenth frame: kTenthFrame + 1 is its
  // second ball.
  if (score.currentFrame >= FrameSlots::kTenthFrame) {
    ball.frame = FrameSlots::kTenthFrame;
    ball.ball = score.currentFrame - FrameSlots::kTenthFrame + 1;
  } else {
    ball.frame = score.currentFrame;
    ball.ball = score.currentBowl;
  }
  return ball;
}

PinMask StandingPins(const std::vector<bool>& standing) {
  PinMask pins = 0;
  // Index 0 is pin 1, so {true, false, true} gives the bits of pins 1 and 3; entries past the
  // tenth are ignored.
  for (size_t i = 0; i < standing.size() && i < 10; ++i)
    if (standing[i]) pins |= PinBit(int(i) + 1);
  return pins;
}

std::string DateNow() {
  const std::time_t now = std::time(nullptr);
  std::tm utc{};
  gmtime_r(&now, &utc);
  char text[32];
  return std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &utc) ? text : "";
}

void HistoryRecorder::BallScored(int bowler, const ScoreData& score, int down, PinMask left) {
  if (bowler < 0) return;
  if (_bowlers.size() <= size_t(bowler)) _bowlers.resize(size_t(bowler) + 1);
  KeptBall ball = NextBallOf(score);
  ball.down = down;
  ball.left = left;
  _bowlers[size_t(bowler)].balls.push_back(ball);
}

void HistoryRecorder::KeepGame(const ScoreBoardData& board, KeptMode mode, const std::string& opponent) {
  auto& prefs = engine().prefs;
  KeptGame game;
  game.date = DateNow();
  game.mode = mode;
  game.opponent = opponent;
  game.alley = prefs.GetInt(PreferenceKeys::alleyInUse);
  game.ball = prefs.GetInt(PreferenceKeys::bowlingBallInUse);
  game.seed = seed;
  game.inputs = inputs;
  for (size_t i = 0; i < board.playersData.size(); ++i) {
    // A bowler with no recorded ball is still kept, with name and score but an empty ball list.
    KeptBowler bowler = i < _bowlers.size() ? _bowlers[i] : KeptBowler{};
    const ScoreData& score = board.playersData[i];
    bowler.name = mode == KeptMode::Survival && i == 1 && !opponent.empty() ? opponent : score.playerName;
    bowler.score = score.totalScore;
    game.bowlers.push_back(std::move(bowler));
  }
  if (game.bowlers.empty()) return;
  HistoryStore::Of(engine()).Keep(std::move(game));
}

}  // namespace Pindrake
