/*
 * Stores balls in a bowler's score record, works out frame totals and passes marks and totals on
 * to the text display. A ball must be stored before any total that depends on it is settled. Open
 * frames are totalled at their last ball, while spares and strikes wait until their bonus balls
 * are in the model. Settling a frame adds its total to totalScore, so a frame must be settled
 * once.
 */
#include "game/match/ScoreBoardUpdate.h"

#include <stdexcept>

#include "engine/Engine.h"
#include "game/common/PreferenceKeys.h"
#include "game/match/ScoreBoardData.h"
#include "game/match/ScoreBoardTextDisplay.h"

namespace Pindrake {

void ScoreBoardUpdate::Start() {
  auto* data = GetComponent<ScoreBoardData>();
  if (!data) return;
  const int players = engine().prefs.GetInt(PreferenceKeys::numberOfPlayers);
  for (int i = 1; i <= players; ++i) data->Initialisation(std::to_string(i));
}

// Throws std::out_of_range when there is no record, so callers can use the reference unchecked. It
// stays valid only as long as ScoreBoardData keeps the record.
ScoreData& ScoreBoardUpdate::Player(int currentPlayer) const {
  auto* data = GetComponent<ScoreBoardData>();
  ScoreData* score = data ? data->Player(currentPlayer) : nullptr;
  if (!score) throw std::out_of_range("no score record for player " + std::to_string(currentPlayer));
  return *score;
}

void ScoreBoardUpdate::WriteMark(int currentPlayer, int currentFrame, int currentBowl,
                                 const std::string& text) const {
  if (auto* display = GetComponent<ScoreBoardTextDisplay>())
    display->UpdateFrameBall(currentPlayer, currentFrame, currentBowl, text);
}

// The display sums the totals held in the model, so frameTotal has to be stored before this is
// called.
void ScoreBoardUpdate::RefreshTotals(int currentPlayer, int upToFrame) const {
  if (auto* display = GetComponent<ScoreBoardTextDisplay>()) display->UpdateFrameTotals(currentPlayer, upToFrame);
}

void ScoreBoardUpdate::UpdateFrameBowlData(int currentPlayer, int currentFrame, int currentBowl, int score) {
  FrameData& slot = Player(currentPlayer).Slot(currentFrame);
  if (currentBowl == FrameSlots::kFirstBall) slot.frameBall1 = score;
  else if (currentBowl == FrameSlots::kSecondBall) slot.frameBall2 = score;
}

void ScoreBoardUpdate::UpdateScoreBoardData(int currentPlayer, int currentFrame, int currentBowl, int score) {
  // Storing comes first: a missing record or a slot out of range throws here, before the board
  // shows a mark the model lacks.
  UpdateFrameBowlData(currentPlayer, currentFrame, currentBowl, score);
  WriteMark(currentPlayer, currentFrame, currentBowl, std::to_string(score));
}

void ScoreBoardUpdate::UpdateScoreBoardDataStrike(int currentPlayer, int currentFrame, int currentBowl, int score) {
  UpdateFrameBowlData(currentPlayer, currentFrame, currentBowl, score);
  WriteMark(currentPlayer, currentFrame, currentBowl, "X");
}

void ScoreBoardUpdate::UpdateScoreBoardDataSpare(int currentPlayer, int currentFrame, int currentBowl, int score) {
  UpdateFrameBowlData(currentPlayer, currentFrame, currentBowl, score);
  WriteMark(currentPlayer, currentFrame, currentBowl, "/");
}

void ScoreBoardUpdate::MarkSplit(int currentPlayer, int currentFrame) {
  Player(currentPlayer).Slot(currentFrame).isSplit = true;
  if (auto* display = GetComponent<ScoreBoardTextDisplay>()) display->MarkSplit(currentPlayer, currentFrame, true);
}

void ScoreBoardUpdate::UpdateFrameTotalData(int currentPlayer, int currentFrame) {
  ScoreData& score = Player(currentPlayer);
  FrameData& slot = score.Slot(currentFrame);
  slot.frameTotal = slot.frameBall1 + slot.frameBall2 + slot.frameBonus;
  // This adds and does not recompute, so a second call for the same frame would count it twice.
  // frameBonus must already hold its final value.
  score.totalScore += slot.frameTotal;
}

void ScoreBoardUpdate::UpdateFrameFinalTotalData(int currentPlayer, int currentFrame) {
  ScoreData& score = Player(currentPlayer);
  FrameData& second = score.Slot(currentFrame);
  // The two balls sit in neighbouring slots: 7 in slot 10 and 2 in slot 11 give slot 11 a total of
  // 9.
  second.frameTotal = second.frameBall1 + score.Slot(currentFrame - 1).frameBall1 + second.frameBonus;
  score.totalScore += second.frameTotal;
}

void ScoreBoardUpdate::UpdateTextBoardData(int currentPlayer, int currentFrame, int currentBowl, int /*score*/) {
  const ScoreData& score = Player(currentPlayer);
  const int tenth = FrameSlots::kTenthFrame;
  // Spares are not ruled out here for frames 1 to 9. The caller must leave them to
  // UpdatePreviousFrameForSpare, or their pins would be added twice.
  if (currentFrame < tenth && currentBowl == FrameSlots::kSecondBall) {
    UpdateFrameTotalData(currentPlayer, currentFrame);
    RefreshTotals(currentPlayer, currentFrame);
  } else if (currentFrame == FrameSlots::kTenthSecondBall && !score.Slot(tenth).isStrike &&
             !score.Slot(FrameSlots::kTenthSecondBall).isSpare) {
    UpdateFrameFinalTotalData(currentPlayer, currentFrame);
    RefreshTotals(currentPlayer, currentFrame);
  }
}

// Frame 3 with 6 and 4, followed by a 7, gets bonus 7 and total 17. At slot 12 the spare lies
// across slots 10 and 11, so the other total method is needed: 7, 3 and then 5 put 15 into slot
// 11.
void ScoreBoardUpdate::UpdatePreviousFrameForSpare(int currentPlayer, int currentFrame) {
  ScoreData& score = Player(currentPlayer);
  const int spareSlot = currentFrame - 1;
  score.Slot(spareSlot).frameBonus = score.Slot(currentFrame).frameBall1;
  if (currentFrame == FrameSlots::kTenthThirdBall) UpdateFrameFinalTotalData(currentPlayer, spareSlot);
  else UpdateFrameTotalData(currentPlayer, spareSlot);
  RefreshTotals(currentPlayer, spareSlot);
}

// Gives the pending strikes their next two balls as bonus. A strike in frame 4 followed by 3 and 4
// gets bonus 7 and total 17. Those two balls must be stored before the call. The bonuses are read
// from balls and not from other totals, so settling one strike does not affect the next.
void ScoreBoardUpdate::UpdatePreviousFrameForStrike(int currentPlayer, int currentFrame, int amountOfStrikesInARow) {
  ScoreData& score = Player(currentPlayer);
  const int tenth = FrameSlots::kTenthFrame;
  // In the tenth frame the slot just before is one of its own balls, not a pending strike.
  const int latest = currentFrame <= tenth ? currentFrame - 1 : currentFrame - 2;
  for (int j = latest; j > latest - amountOfStrikesInARow && j >= 1; --j) {
    const FrameData& next = score.Slot(j + 1);
    // From frame 9 on the following balls sit in separate slots.
    const int secondBall = (j >= tenth - 1 || next.isStrike) ? score.Slot(j + 2).frameBall1 : next.frameBall2;
    score.Slot(j).frameBonus = next.frameBall1 + secondBall;
    UpdateFrameTotalData(currentPlayer, j);
  }
  // A spare just bowled keeps its own total open until its bonus ball.
  if (currentFrame <= tenth)
    RefreshTotals(currentPlayer, IsASpare(currentPlayer, currentFrame - 1) ? currentFrame - 1 : currentFrame);
  else
    RefreshTotals(currentPlayer, IsASpareOnFinal(currentPlayer, currentFrame - 2) ? currentFrame - 2 : currentFrame - 1);
}

bool ScoreBoardUpdate::IsASpare(int currentPlayer, int index) const {
  const FrameData& slot = Player(currentPlayer).Slot(index + 1);
  // A strike's ten pins in the first ball would also add up to ten, so that case is ruled out
  // first.
  return slot.frameBall1 != FrameSlots::kAllPins && slot.frameBall1 + slot.frameBall2 == FrameSlots::kAllPins;
}

bool ScoreBoardUpdate::IsASpareOnFinal(int currentPlayer, int index) const {
  const ScoreData& score = Player(currentPlayer);
  // Index 9 compares slots 10 and 11, whose balls are both in frameBall1.
  return score.Slot(index + 1).frameBall1 + score.Slot(index + 2).frameBall1 == FrameSlots::kAllPins;
}

}  // namespace Pindrake
