#include "game/match/ScoreBoardCalculator.h"

#include <algorithm>
#include <exception>

#include "engine/Engine.h"
#include "game/match/FrameClosedListener.h"
#include "game/match/ScoreBoardData.h"
#include "game/match/ScoreBoardUpdate.h"
#include "game/match/Tags.h"

namespace Pindrake {

void ScoreBoardCalculator::FinishedBowl(int bowlPinCount, int currentPlayer) {
  auto* data = GetComponent<ScoreBoardData>();
  auto* update = GetComponent<ScoreBoardUpdate>();
  _score = data ? data->Player(currentPlayer) : nullptr;
  if (!_score || !update) {
    engine().log.Error("ScoreBoardCalculator: no score record for player " + std::to_string(currentPlayer));
    return;
  }
  if (_score->gameFinished || _score->TenthFrameComplete()) {
    engine().log.Warning("ScoreBoardCalculator: ball ignored, player " + std::to_string(currentPlayer) +
                         " has finished");
    _score = nullptr;
    return;
  }
  if (bowlPinCount < 0 || bowlPinCount > _strike) {
    engine().log.Warning("ScoreBoardCalculator: pin count " + std::to_string(bowlPinCount) + " clamped");
    bowlPinCount = std::clamp(bowlPinCount, 0, _strike);
  }
  if (_score->currentFrame >= _finalFrame) ApplyTenthFrameBall(*update, bowlPinCount, currentPlayer);
  else ApplyFrameBall(*update, bowlPinCount, currentPlayer);
  _score = nullptr;
}

void ScoreBoardCalculator::ApplyFrameBall(ScoreBoardUpdate& update, int count, int player) {
  ScoreData& score = *_score;
  const int s = score.currentFrame;
  if (IsStrike(count)) {
    WasStrike();
    update.UpdateScoreBoardDataStrike(player, s, _bowl1, count);
    SpareHandler(player, s);
    score.currentSparesInRow = 0;
    ++score.checkStrikesInRow;
    ++score.currentStrikesInRow;
  } else if (IsSpare(count)) {
    WasSpare();
    update.UpdateScoreBoardDataSpare(player, s, _bowl2, count);
    StrikeHandler(player, s);
    score.currentStrikesInRow = 0;
    ++score.currentSparesInRow;
    score.checkStrikesInRow = 0;
  } else {
    const int b = score.currentBowl;
    update.UpdateScoreBoardData(player, s, b, count);
    update.UpdateTextBoardData(player, s, b, count);
    if (b == _bowl1) {
      SpareHandler(player, s);
      score.currentBowl = _bowl2;
      return;  // the frame stays open
    }
    StrikeHandler(player, s);
    score.currentStrikesInRow = 0;
    score.currentSparesInRow = 0;
    score.checkStrikesInRow = 0;
  }
  CloseSlot();
  TellController();
}

// One ball per slot; every ball closes its slot.
void ScoreBoardCalculator::ApplyTenthFrameBall(ScoreBoardUpdate& update, int count, int player) {
  ScoreData& score = *_score;
  const int s = score.currentFrame;
  bool closesFrame = true;
  if (IsStrike(count)) {
    WasStrike();
    update.UpdateScoreBoardDataStrike(player, s, _bowl1, count);
    SpareHandler(player, s);
    // Only the tenth frame's first strike waits for bonus balls.
    if (s == _finalFrame) ++score.checkStrikesInRow;
    ++score.currentStrikesInRow;
    score.currentSparesInRow = 0;
    if (s == _finalFrame + 2) StrikeHandler(player, s);
  } else if (IsSpare(count)) {
    WasSpare();
    update.UpdateScoreBoardDataSpare(player, s, _bowl1, count);
    StrikeHandler(player, s);
    score.currentStrikesInRow = 0;
    ++score.currentSparesInRow;
  } else {
    update.UpdateScoreBoardData(player, s, _bowl1, count);
    SpareHandler(player, s);
    const bool openTenth = s == _finalFrame + 1 && !score.Slot(_finalFrame).isStrike;
    if (openTenth || s == _finalFrame + 2) StrikeHandler(player, s);
    update.UpdateTextBoardData(player, s, score.currentBowl, count);
    closesFrame = false;
  }
  CloseSlot();
  if (closesFrame) TellController();
}

bool ScoreBoardCalculator::IsStrike(int bowlPinCount) const {
  if (!_score || bowlPinCount != _strike) return false;
  const int s = _score->currentFrame;
  // The tenth frame's second ball is a strike only on a fresh rack, after a strike.
  if (s == _finalFrame + 1) return _score->Slot(_finalFrame).isStrike;
  return _score->currentBowl == _bowl1;
}

bool ScoreBoardCalculator::IsSpare(int bowlPinCount) const {
  if (!_score) return false;
  const int s = _score->currentFrame;
  if (s < _finalFrame) return _score->currentBowl == _bowl2 && _score->Slot(s).frameBall1 + bowlPinCount == _strike;
  if (s == _finalFrame + 1)
    return !_score->Slot(_finalFrame).isStrike && _score->Slot(_finalFrame).frameBall1 + bowlPinCount == _strike;
  return false;  // slot 10 has no first ball to spare; slot 12 is a fill ball
}

void ScoreBoardCalculator::WasStrike() {
  const int s = _score->currentFrame;
  FrameData& slot = _score->Slot(s);
  slot.isStrike = true;
  if (s >= 2 && _score->Slot(s - 1).isStrike) {
    slot.isDouble = true;
    if (s >= 3 && _score->Slot(s - 2).isStrike) slot.isTurkey = true;
  }
}

void ScoreBoardCalculator::WasSpare() { _score->Slot(_score->currentFrame).isSpare = true; }

void ScoreBoardCalculator::StrikeHandler(int currentPlayer, int currentFrame) {
  if (!_score || _score->checkStrikesInRow <= 0) return;
  const int pending = _score->checkStrikesInRow;
  GetComponent<ScoreBoardUpdate>()->UpdatePreviousFrameForStrike(currentPlayer, currentFrame, pending);
  _score->checkStrikesInRow = 0;
}

void ScoreBoardCalculator::SpareHandler(int currentPlayer, int currentFrame) {
  if (!_score || currentFrame < 2 || !_score->Slot(currentFrame - 1).isSpare) return;
  GetComponent<ScoreBoardUpdate>()->UpdatePreviousFrameForSpare(currentPlayer, currentFrame);
}

void ScoreBoardCalculator::CloseSlot() {
  _score->Slot(_score->currentFrame).frameDone = true;
  ++_score->currentFrame;
  _score->currentBowl = _bowl1;
}

void ScoreBoardCalculator::TellController() const {
  auto* controller = engine().FindWithTag(Tags::gameController);
  if (auto* listener = controller ? controller->GetComponent<FrameClosedListener>() : nullptr)
    listener->LoadAnimationsAfterFrame();
}

}  // namespace Pindrake
