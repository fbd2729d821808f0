#pragma once
#include <vector>

#include <glm/vec3.hpp>

#include "engine/Component.h"

namespace engine { class GameObject; }

namespace Pindrake {

// The rack of ten pins: records their spots, stands them again (all ten, or
// only the ones still up), counts what a ball knocked down and takes those off
// the deck, picks the crash sound, and switches the pins' physics off while a
// ball runs in a gutter. Pins are the objects tagged "Pin" in name order.
class PinManager : public engine::Component {
 public:
  // Knockdown limits: a tilt beyond these Euler angles about x or z, or a slide
  // beyond the threshold from the spot, counts as down.
  struct AngleConstraintsX { static constexpr float Min = 2.0f, Max = 358.0f; };
  struct AngleConstraintsZ { static constexpr float Min = 2.0f, Max = 358.0f; };
  static constexpr float kMoveThreshold = 1.5f;
  // A pinsetter puts a pin down within about 5 mm of its spot, turned any way
  // about its own axis: enough that no two racks stand quite alike.
  static constexpr float kSpotTolerance = 0.25f;
  float spotTolerance = kSpotTolerance;

  std::vector<engine::GameObject*> pins;
  std::vector<glm::vec3> initialPositions;
  int amountOfPins = 0;
  int maxPins = 0;

  void Awake() override;

  virtual void SetupPins();
  virtual void RestandPins();
  virtual void ResetPins();
  virtual int ScanPinsForScore();
  virtual int ScanPinsForSound();
  virtual void Disable();
  virtual void Reset();
  std::vector<int> WhichPinsStanding() const;
  // After a scan: which pins, in pin order, are still on the deck.
  std::vector<bool> PinsUp() const;
  // The pins the score scan would find standing now, ascending; it changes nothing.
  std::vector<int> StandingIfScannedNow() const;
  std::vector<glm::vec3> PinPositions() const;

  static bool IsPinKnocked(const engine::GameObject& pin);
  bool IsPinMoved(const engine::GameObject& pin, const glm::vec3& initialPos, float moveThreshold) const;
  void LoadSoundForScore(int pinCount);
  void PrintPinStatusReport() const;
  bool isDisabled() const { return _isDisabled; }

 private:
  void SetPhysics(bool on);
  // The spots as the scene built the rack: setting up again never drifts.
  std::vector<glm::vec3> _builtSpots;
  // Sets a pin down upright near `spot`, still, as the pinsetter does.
  void SpotPin(engine::GameObject& pin, const glm::vec3& spot);
  bool _isDisabled = false;
};

// The crash sound for a number of pins already falling.
const char* PinSoundFor(int pinCount);

}  // namespace Pindrake
