#pragma once
#include "game/throw/PinManager.h"

namespace Pindrake {

// The practice lane's rack: the pins the player has left on the rack stand up
// exactly on their spots after every ball; pins taken away on the picker stay
// inactive and untouched. Nothing is counted for a score, so a pin's spot is
// simply where the scene put it. Disable, Reset and the rest are the game's.
class PractisePinManager : public PinManager {
 public:
  void SetupPins() override;
  void RestandPins() override;
  // The crash sound from the pins already tilted, active or not, and the count.
  int ScanPinsPracticse();
};

}  // namespace Pindrake
