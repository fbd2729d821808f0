#pragma once
#include "engine/Component.h"
#include "game/match/FrameSlots.h"

namespace Pindrake {

class GameController;
class ScoreBoardData;

// Decides after every scored ball what the pins do next: respot the standing
// ones for the second ball, re-rack for a tenth-frame bonus ball, or end the turn.
class PinCleanup : public engine::Component {
 public:
  GameController* gameController = nullptr;
  ScoreBoardData* scoreBoardData = nullptr;
  int currentFrame = 0;  // slot of the ball just scored
  int currentBowl = FrameSlots::kFirstBall;
  bool activeBonusThrow = false;

  void Start() override;
  void FinishedBowl(int pinCount);
  // Pins on the deck for the next ball: a full rack, or what the last ball left.
  int pinsStanding() const { return _pinsStanding; }

 private:
  void Respot(int pinCount);
  void Rerack();
  void NextBowler();

  int _pinsStanding = FrameSlots::kAllPins;
};

}  // namespace Pindrake
