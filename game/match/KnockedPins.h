#pragma once
#include <bitset>

#include "engine/Component.h"

namespace Pindrake {

// Pins knocked down since the last full rack, as the pin indicator shows
// them. Kept in the game scene, so an in-game page rebuilt after a pause
// shows the same pins down.
class KnockedPins : public engine::Component {
 public:
  // The one of the running scene, or nullptr.
  static const KnockedPins* Of(engine::Engine& engine);

  void Awake() override;
  const std::bitset<10>& pins() const { return _pins; }

 private:
  std::bitset<10> _pins;
};

}  // namespace Pindrake
