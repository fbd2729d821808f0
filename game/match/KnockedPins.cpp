/*
 * Tracks knocked pins from two messages: one clears the set, the other marks a pin by its
 * zero-based index.
 */
#include "game/match/KnockedPins.h"

#include <any>

#include "engine/Engine.h"
#include "game/common/MessageNames.h"

namespace Pindrake {

const KnockedPins* KnockedPins::Of(engine::Engine& engine) { return engine.FindObjectOfType<KnockedPins>(true); }

void KnockedPins::Awake() {
  Receive(MessageNames::enablePinIndicators, [this] { _pins.reset(); });
  Receive(MessageNames::disablePinIndicatorNumber, [this](const engine::MessageArg& arg) {
    const int* pin = std::any_cast<int>(&arg);
    // A wrong argument type gives null; set would throw beyond index 9.
    if (pin && *pin >= 0 && *pin < static_cast<int>(_pins.size())) _pins.set(static_cast<size_t>(*pin));
  });
}

}  // namespace Pindrake
