#include "game/match/PinCleanup.h"

#include "engine/Engine.h"
#include "game/match/GameController.h"
#include "game/match/SaveDataTags.h"
#include "game/match/Tags.h"
#include "game/match/ScoreBoardData.h"

namespace Pindrake {

void PinCleanup::Start() {
  if (auto* o = engine().FindWithTag(Tags::gameController)) gameController = o->GetComponent<GameController>();
  if (auto* o = engine().FindWithTag(Tags::scoreBoardHandler)) scoreBoardData = o->GetComponent<ScoreBoardData>();
  currentBowl = FrameSlots::kFirstBall;
}

void PinCleanup::FinishedBowl(int pinCount) {
  if (!gameController || !scoreBoardData) return;
  const int player = engine().prefs.GetInt(SaveDataTags::currentPlayer);
  if (player < 0 || player >= static_cast<int>(scoreBoardData->playersData.size())) return;
  ScoreData& bowler = scoreBoardData->playersData[static_cast<size_t>(player)];
  currentFrame = bowler.currentFrame - 1;

  if (currentBowl == FrameSlots::kSecondBall) {
    gameController->NextPlayersBowl();
    currentBowl = FrameSlots::kFirstBall;
    return;
  }
  currentBowl = FrameSlots::kSecondBall;
  if (activeBonusThrow) {
    currentBowl = FrameSlots::kFirstBall;
    gameController->CleanupPins(pinCount == FrameSlots::kAllPins);
    if (currentFrame == FrameSlots::kTenthThirdBall) {
      activeBonusThrow = false;
      bowler.gameFinished = true;
      gameController->NextPlayersBowl();
    }
  } else if (currentFrame < FrameSlots::kTenthFrame && pinCount < FrameSlots::kAllPins) {
    gameController->CleanupPins(false);
  } else if (currentFrame < FrameSlots::kTenthFrame) {
    gameController->NextPlayersBowl();
    currentBowl = FrameSlots::kFirstBall;
  } else if (currentFrame == FrameSlots::kTenthFrame && pinCount == FrameSlots::kAllPins) {
    activeBonusThrow = true;
    gameController->CleanupPins(true);
    currentBowl = FrameSlots::kFirstBall;
  } else if (currentFrame == FrameSlots::kTenthFrame) {
    gameController->CleanupPins(false);
    currentBowl = FrameSlots::kFirstBall;
  } else if (currentFrame == FrameSlots::kTenthSecondBall &&
             bowler.Slot(FrameSlots::kTenthFrame).frameBall1 + bowler.Slot(FrameSlots::kTenthSecondBall).frameBall1 ==
                 FrameSlots::kAllPins) {
    activeBonusThrow = true;
    gameController->CleanupPins(true);
    currentBowl = FrameSlots::kFirstBall;
  } else {
    bowler.gameFinished = true;
    gameController->NextPlayersBowl();
    currentBowl = FrameSlots::kFirstBall;
  }
}

}  // namespace Pindrake
