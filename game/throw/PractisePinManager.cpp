/*
 * Keeps the player's chosen leave standing for practice. SetupPins records where the pins are, and
 * RestandPins returns the active ones to those places after each ball.
 */
#include "game/throw/PractisePinManager.h"

#include <exception>

#include "engine/Engine.h"
#include "engine/physics/Rigidbody.h"
#include "game/throw/PinState.h"

namespace Pindrake {

void PractisePinManager::SetupPins() {
  initialPositions.clear();
  for (auto* pin : pins) {
    // Takes the current position as the spot, so this must run before a ball has moved the pins.
    const glm::vec3 spot = pin->position();
    if (auto* state = pin->GetComponent<PinState>()) {
      state->initialPosition = spot;
      state->isEnabled = true;
    }
    initialPositions.push_back(spot);
    pin->SetActive(true);
  }
}

void PractisePinManager::RestandPins() {
  // No jitter here: the player practises a leave, and the same leave each time.
  for (auto* pin : pins) {
    // An inactive pin is not part of the leave and stays off.
    if (!pin->activeSelf()) continue;
    auto* state = pin->GetComponent<PinState>();
    pin->SetActive(false);
    if (state) state->isEnabled = true;
    if (auto* body = pin->GetComponent<engine::Rigidbody>()) {
      body->SetIsKinematic(false);
      body->SetVelocity(glm::vec3(0.0f));
      body->SetAngularVelocity(glm::vec3(0.0f));
    }
    pin->SetRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    // Without a PinState there is no recorded spot, so the pin is only righted where it lies.
    if (state) pin->SetPosition(state->initialPosition);
    pin->SetActive(true);
  }
}

// Leaves the counted pins active, because RestandPins would skip them otherwise.
int PractisePinManager::ScanPinsPracticse() {
  int count = 0;
  for (auto* pin : pins) {
    try {
      const auto* state = pin->GetComponent<PinState>();
      if (state && state->isEnabled && IsPinKnocked(*pin)) ++count;
    } catch (const std::exception&) {
      engine().log.Error("PractisePinManager ScanPinsPracticse exception!");
    }
  }
  LoadSoundForScore(count);
  return count;
}

}  // namespace Pindrake
