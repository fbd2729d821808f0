#pragma once
#include "engine/Component.h"

namespace Pindrake {

// Every `frameFreq` frames releases the textures nothing holds any more. There
// is no collector to force in C++; dropping the unused textures at the same
// cadence is what keeps memory flat while themes and skins change.
class GarbageCollectManager : public engine::Component {
 public:
  int frameFreq = 30;
  void Update() override;
  int releasedSoFar() const { return _released; }
  int collections() const { return _collections; }

 private:
  int _released = 0;
  int _collections = 0;
};

}  // namespace Pindrake
