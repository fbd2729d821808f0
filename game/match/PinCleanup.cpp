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
  currentBowl = bowl1;
}

void PinCleanup::FinishedBowl(int pinCount) {
  if (!gameController || !scoreBoardData) return;
  const int player = engine().prefs.GetInt(SaveDataTags::currentPlayer);
  if (player < 0 || player >= static_cast<int>(scoreBoardData->playersData.size())) return;
  ScoreData& bowler = scoreBoardData->playersData[static_cast<size_t>(player)];
  currentFrame = bowler.currentFrame - 1;

  if (currentBowl == bowl2) {
    gameController->NextPlayersBowl();
    currentBowl = bowl1;
    return;
  }
  currentBowl = bowl2;
  if (activeBonusThrow) {
    currentBowl = bowl1;
    gameController->CleanupPins(pinCount > 9);
    if (currentFrame == 12) {
      activeBonusThrow = false;
      bowler.gameFinished = true;
      gameController->NextPlayersBowl();
    }
  } else if (currentFrame <= 9 && pinCount < strike) {
    gameController->CleanupPins(false);
  } else if (currentFrame <= 9) {
    gameController->NextPlayersBowl();
    currentBowl = bowl1;
  } else if (currentFrame == finalFrame && pinCount == strike) {
    activeBonusThrow = true;
    gameController->CleanupPins(true);
    currentBowl = bowl1;
  } else if (currentFrame == finalFrame) {
    gameController->CleanupPins(false);
    currentBowl = bowl1;
  } else if (currentFrame == 11 && bowler.frames[9].frameBall1 + bowler.frames[10].frameBall1 == 10) {
    activeBonusThrow = true;
    gameController->CleanupPins(true);
    currentBowl = bowl1;
  } else {
    bowler.gameFinished = true;
    gameController->NextPlayersBowl();
    currentBowl = bowl1;
  }
}

}  // namespace Pindrake
