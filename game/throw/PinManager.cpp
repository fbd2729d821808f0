/*
 * Keeps the rack as lists matched by index: the pins in name order, the spots they were built on
 * and the spots they are judged against. Setup fills the judging spots, a scan compares each
 * active pin's tilt and slide with them and deactivates the fallen, and the restand methods put
 * pins back on them. Each pin's PinState adds a flag that counts it as down whatever its pose.
 * Being active therefore means still on the deck, and later scans skip whatever an earlier one
 * removed.
 */
#include "game/throw/PinManager.h"

#include <cmath>
#include <cstdio>
#include <stdexcept>

#include <glm/gtc/constants.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/Engine.h"
#include "engine/physics/Rigidbody.h"
#include "game/common/ESceneObject.h"
#include "game/common/MessageNames.h"
#include "game/common/Tags.h"
#include "game/common/Utilities.h"
#include "game/throw/AudioAccess.h"
#include "game/throw/PinState.h"

namespace Pindrake {

namespace {
// The longest floats need more than the buffer's 31 characters; snprintf cuts them short instead
// of overrunning.
std::string F4(float v) {
  char buffer[32];
  // Adding zero turns a negative zero into zero, so an untouched pin reads 0.0000.
  std::snprintf(buffer, sizeof buffer, "%.4f", double(v) + 0.0);
  return buffer;
}
}  // namespace

// Tested from the highest count down, so each sound also covers the counts up to the next limit: 4
// plays the sound for 3, and 8 the one for 5-7.
const char* PinSoundFor(int pinCount) {
  if (pinCount >= 9) return "InGame/pin_hit_10";
  if (pinCount >= 5) return "InGame/pin_hit_5-7";
  if (pinCount >= 2) return "InGame/pin_hit_3";
  if (pinCount == 1) return "InGame/pin_hit_1";
  return "InGame/pin_hit_0";
}

void PinManager::Awake() {
  pins = Utilities::FindObjectsWithTagAndSortByName(engine(), Tags::pin);
  // Taken before any throw can move a pin. The judging spots stay empty until SetupPins runs, and
  // until then RestandPins and ResetPins stand nothing.
  _builtSpots = ESceneObject::GetPositions(pins);
  initialPositions.clear();
  amountOfPins = maxPins = static_cast<int>(pins.size());
}

void PinManager::SpotPin(engine::GameObject& pin, const glm::vec3& spot) {
  auto& random = engine().random;
  const float bearing = random.Range(0.0f, glm::two_pi<float>());
  // Area grows with the square of the radius: a draw of 0.25 gives half the tolerance, and the
  // inner half of the radius holds a quarter of the disc. Without the root the pins would crowd
  // towards the centre.
  const float off = spotTolerance * std::sqrt(random.Value());  // even over the disc
  const float turn = random.Range(0.0f, glm::two_pi<float>());
  if (auto* body = pin.GetComponent<engine::Rigidbody>()) {
    // A pause makes the body kinematic, so the pin is handed back to the physics here, and the
    // speeds left from its last fall are cleared.
    body->SetIsKinematic(false);
    body->SetVelocity({0, 0, 0});
    body->SetAngularVelocity({0, 0, 0});
  }
  pin.SetRotation(glm::angleAxis(turn, glm::vec3(0, 1, 0)));
  pin.SetPosition(spot + off * glm::vec3(std::cos(bearing), 0.0f, std::sin(bearing)));
}

void PinManager::SetupPins() {
  initialPositions.clear();
  for (size_t i = 0; i < pins.size(); ++i) {
    engine::GameObject* pin = pins[i];
    // A pin beyond the recorded spots keeps the place it has now as its spot.
    const glm::vec3 spot = i < _builtSpots.size() ? _builtSpots[i] : pin->position();
    pin->SetActive(false);
    if (auto* state = pin->GetComponent<PinState>()) {
      state->initialPosition = spot;
      // Without this a pin that touched a wall earlier would be counted as down again at the next
      // scan, even standing upright.
      state->isEnabled = true;
    }
    initialPositions.push_back(spot);
    SpotPin(*pin, spot);
    pin->SetActive(true);
  }
}

void PinManager::RestandPins() {
  // Lowering maxPins to 6 restands just the first six pins in name order and leaves the others as
  // they are.
  const size_t n = std::min({pins.size(), initialPositions.size(), static_cast<size_t>(maxPins)});
  // All are taken away before the first is placed and brought back after the last, so no pin is
  // set down among neighbours still lying across the spots.
  for (size_t i = 0; i < n; ++i) pins[i]->SetActive(false);
  for (size_t i = 0; i < n; ++i) {
    if (auto* state = pins[i]->GetComponent<PinState>()) {
      state->initialPosition = initialPositions[i];
      state->isEnabled = true;
    }
    SpotPin(*pins[i], initialPositions[i]);
  }
  for (size_t i = 0; i < n; ++i) pins[i]->SetActive(true);
}

void PinManager::ResetPins() {
  for (size_t i = 0; i < pins.size() && i < initialPositions.size(); ++i) {
    engine::GameObject* pin = pins[i];
    // Pins removed by a scan stay away; the ones still up return to their exact racks' spots,
    // losing any slide they had picked up.
    if (pin->activeSelf()) {
      pin->SetActive(false);
      SpotPin(*pin, initialPositions[i]);
      if (auto* state = pin->GetComponent<PinState>()) {
        state->initialPosition = initialPositions[i];
        state->isEnabled = true;
      }
      pin->SetActive(true);
    } else {
      // Only the in-game page's pin indicator answers this.
      engine().BroadcastAll(MessageNames::disablePinIndicatorNumber, static_cast<int>(i));
    }
  }
}

bool PinManager::IsPinKnocked(const engine::GameObject& pin) {
  const glm::vec3 e = pin.eulerAngles();
  // A small lean to the other side reads as an angle just under 360, so 1 and 359 both stand while
  // 5 and 355 are both down.
  if (e.z > AngleConstraintsZ::Min && e.z < AngleConstraintsZ::Max) return true;
  return e.x > AngleConstraintsX::Min && e.x < AngleConstraintsX::Max;
}

bool PinManager::IsPinMoved(const engine::GameObject& pin, const glm::vec3& initialPos, float t) const {
  const glm::vec3 p = pin.position();
  // Every comparison with NaN is false, so without this test a pin with a broken position would
  // pass as standing.
  if (std::isnan(p.x) || std::isnan(p.y) || std::isnan(p.z)) {
    engine().log.Error("POSITION OF PIN IS NAN!!!");
    return true;
  }
  // The limit is a square on the lane, with height ignored: a slide of 1.4 along both x and z
  // still stands, though the pin is almost 2 units away.
  return p.x < initialPos.x - t || p.z < initialPos.z - t || p.z > initialPos.z + t || p.x > initialPos.x + t;
}

int PinManager::ScanPinsForScore() {
  int count = 0;
  for (size_t i = 0; i < pins.size(); ++i) {
    engine::GameObject* pin = pins[i];
    try {
      auto* state = pin->GetComponent<PinState>();
      // The throw is caught inside the loop, so a pin without state is logged and left uncounted
      // while the rest are still scanned.
      if (!state) throw std::runtime_error("pin without state");
      if (!pin->activeSelf()) {
        state->SetStatusReport(" - not active");
        continue;
      }
      // The flag comes before the pose tests, and the report is left alone so that it still names
      // the wall contact PinState wrote.
      if (!state->isEnabled) {
        ++count;
        // Deactivating the pin is what keeps the next scan from counting it a second time.
        pin->SetActive(false);
      } else if (IsPinKnocked(*pin)) {
        state->SetStatusReport(" - angle knockdown");
        ++count;
        pin->SetActive(false);
      } else if (i < initialPositions.size() && IsPinMoved(*pin, initialPositions[i], kMoveThreshold)) {
        state->SetStatusReport(" - X or Z movement for a knockdown");
        ++count;
        pin->SetActive(false);
      } else {
        const glm::vec3 p = pin->position();
        // With no recorded spot the pin is measured against itself and reports no movement.
        const glm::vec3 spot = i < initialPositions.size() ? initialPositions[i] : p;
        const glm::vec3 e = pin->eulerAngles();
        state->SetStatusReport(" - STANDING - xMove: " + F4(p.x - spot.x) + " - zMove: " + F4(p.z - spot.z) +
                               " - xAngle: " + F4(e.x) + " - zAngle: " + F4(e.z));
      }
    } catch (const std::exception&) {
      engine().log.Error("PinManager ScanPinsForScore exception!");
    }
  }
  PrintPinStatusReport();
  return count;
}

int PinManager::ScanPinsForSound() {
  int count = 0;
  for (auto* pin : pins) {
    auto* state = pin->GetComponent<PinState>();
    if (!state || !pin->activeSelf()) continue;
    // Slides are not looked at here and nothing is deactivated, so this count can be lower than
    // the score scan's and leaves that scan's result unchanged.
    if (IsPinKnocked(*pin) || !state->isEnabled) ++count;
  }
  LoadSoundForScore(count);
  return count;
}

void PinManager::LoadSoundForScore(int pinCount) { SceneAudio(engine()).PlaySound(PinSoundFor(pinCount)); }

void PinManager::PrintPinStatusReport() const {
  std::string report = "Pin status report: \n";
  for (size_t i = 0; i < pins.size(); ++i) {
    auto* state = pins[i]->GetComponent<PinState>();
    report += "Pin" + std::to_string(i + 1) + " " + (state ? state->statusReport() : std::string()) + "\n";
  }
  engine().log.Info(report);
}

void PinManager::SetPhysics(bool on) {
  for (auto* pin : pins)
    if (auto* body = pin->GetComponent<engine::Rigidbody>()) {
      body->SetUseGravity(on);
      body->SetDetectCollisions(on);
    }
}

void PinManager::Disable() {
  SetPhysics(false);
  // Without gravity and contacts a pin still settling would drift on and could
  // tilt past the knockdown limit before the scan: hold every pin where it is.
  for (auto* pin : pins)
    if (auto* body = pin->GetComponent<engine::Rigidbody>()) {
      body->SetVelocity(glm::vec3(0.0f));
      body->SetAngularVelocity(glm::vec3(0.0f));
    }
  _isDisabled = true;
}

void PinManager::Reset() {
  engine().log.Info(engine().activeScene());
  // A scene with "Practice" in its name gets its physics switched on at every reset; elsewhere
  // this happens only after Disable.
  if (_isDisabled || engine().activeScene().find("Practice") != std::string::npos) {
    SetPhysics(true);
    _isDisabled = false;
  }
}

std::vector<int> PinManager::WhichPinsStanding() const {
  std::vector<int> out;
  for (size_t i = 0; i < pins.size(); ++i)
    if (auto* state = pins[i]->GetComponent<PinState>(); state && state->isEnabled) out.push_back(static_cast<int>(i) + 1);
  return out;
}

std::vector<bool> PinManager::PinsUp() const {
  std::vector<bool> up;
  // Reads only the active flag, so a pin that has fallen still shows as up until ScanPinsForScore
  // removes it.
  for (auto* pin : pins) up.push_back(pin->activeSelf());
  return up;
}

std::vector<int> PinManager::StandingIfScannedNow() const {
  std::vector<int> out;
  for (size_t i = 0; i < pins.size(); ++i) {
    const engine::GameObject* pin = pins[i];
    const auto* state = pin->GetComponent<PinState>();
    // These tests mirror ScanPinsForScore and must change along with it, or the forecast and the
    // score will disagree.
    if (!state || !pin->activeSelf() || !state->isEnabled || IsPinKnocked(*pin)) continue;
    if (i < initialPositions.size() && IsPinMoved(*pin, initialPositions[i], kMoveThreshold)) continue;
    out.push_back(static_cast<int>(i) + 1);
  }
  return out;
}

std::vector<glm::vec3> PinManager::PinPositions() const { return ESceneObject::GetPositions(pins); }

}  // namespace Pindrake
