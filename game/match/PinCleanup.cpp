/*
 * Turns the pin count of a scored ball into the next pin action and keeps count of the pins left
 * standing. The ball must already be in the bowler's record, because FinishedBowl reads the slot
 * index after it has advanced. In frames 1 to 9 currentBowl tells the first ball from the second;
 * in the tenth, the slot number and activeBonusThrow decide instead.
 */
#include "game/match/PinCleanup.h"

#include "engine/Engine.h"
#include "game/common/SaveDataTags.h"
#include "game/common/Tags.h"
#include "game/match/GameController.h"
#include "game/match/ScoreBoardData.h"

namespace Pindrake {

void PinCleanup::Start() {
  if (auto* o = engine().FindWithTag(Tags::gameController)) gameController = o->GetComponent<GameController>();
  if (auto* o = engine().FindWithTag(Tags::scoreBoardHandler)) scoreBoardData = o->GetComponent<ScoreBoardData>();
  currentBowl = FrameSlots::kFirstBall;
  _pinsStanding = FrameSlots::kAllPins;
}

void PinCleanup::Respot(int pinCount) {
  gameController->CleanupPins(false);
  _pinsStanding -= pinCount;
}

void PinCleanup::Rerack() {
  gameController->CleanupPins(true);
  _pinsStanding = FrameSlots::kAllPins;
}

void PinCleanup::NextBowler() {
  gameController->NextPlayersBowl();
  _pinsStanding = FrameSlots::kAllPins;
}

void PinCleanup::FinishedBowl(int pinCount) {
  if (!gameController || !scoreBoardData) return;
  const int player = engine().prefs.GetInt(SaveDataTags::currentPlayer);
  if (player < 0 || player >= static_cast<int>(scoreBoardData->playersData.size())) return;
  ScoreData& bowler = scoreBoardData->playersData[static_cast<size_t>(player)];
  // A closed slot has already moved the record on, so a strike in frame 9 reads 10 - 1 = 9. After
  // an open first ball this is one slot low, which still falls below the tenth frame.
  currentFrame = bowler.currentFrame - 1;

  if (currentBowl == FrameSlots::kSecondBall) {
    NextBowler();
    currentBowl = FrameSlots::kFirstBall;
    return;
  }
  // Stands only for an open first ball in frames 1 to 9; the other branches set it back to the
  // first ball.
  currentBowl = FrameSlots::kSecondBall;
  if (activeBonusThrow) {
    currentBowl = FrameSlots::kFirstBall;
    if (pinCount == FrameSlots::kAllPins) Rerack();
    else Respot(pinCount);
    if (currentFrame == FrameSlots::kTenthThirdBall) {
      activeBonusThrow = false;
      bowler.gameFinished = true;
      NextBowler();
    }
  } else if (currentFrame < FrameSlots::kTenthFrame && pinCount < FrameSlots::kAllPins) {
    Respot(pinCount);
  } else if (currentFrame < FrameSlots::kTenthFrame) {
    NextBowler();
    currentBowl = FrameSlots::kFirstBall;
  } else if (currentFrame == FrameSlots::kTenthFrame && pinCount == FrameSlots::kAllPins) {
    activeBonusThrow = true;
    Rerack();
    currentBowl = FrameSlots::kFirstBall;
  } else if (currentFrame == FrameSlots::kTenthFrame) {
    Respot(pinCount);
    // Stays on the first ball so that the next one skips the early return above and reaches the
    // tenth-frame checks: 7 then 3 earns a bonus ball, 7 then 2 ends the game.
    currentBowl = FrameSlots::kFirstBall;
  } else if (currentFrame == FrameSlots::kTenthSecondBall &&
             bowler.Slot(FrameSlots::kTenthFrame).frameBall1 + bowler.Slot(FrameSlots::kTenthSecondBall).frameBall1 ==
                 FrameSlots::kAllPins) {
    activeBonusThrow = true;
    Rerack();
    currentBowl = FrameSlots::kFirstBall;
  } else {
    bowler.gameFinished = true;
    NextBowler();
    currentBowl = FrameSlots::kFirstBall;
  }
}

}  // namespace Pindrake
