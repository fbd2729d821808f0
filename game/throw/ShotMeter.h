#pragma once
#include <array>

#include <glm/vec3.hpp>

#include "engine/Component.h"
#include "game/throw/ShotFigures.h"

namespace engine {
class GameObject;
class Rigidbody;
}  // namespace engine

namespace Pindrake {

class PinManager;
class ThrowableBall;

// Measures each thrown ball on the physics clock: its speed over the first
// step it moves, where it crosses the arrows, and its speed, heading and
// place across the lane in the step before the first standing pin is moved.
// Sits on the ball; the figures stay until the next throw.
class ShotMeter : public engine::Component {
 public:
  // A pin moved this far off where it stood at the release has been touched.
  static constexpr float kContactMove = 0.02f;

  void Start() override;
  void FixedUpdate() override;

  const ShotFigures& figures() const { return _figures; }
  // A thrown ball is being measured (until the ball is put back).
  bool measuring() const { return _measuring; }
  // Balls measured since the scene began.
  int throwsMeasured() const { return _throws; }

 private:
  void BeginThrow(const glm::vec3& position);
  void Measure(const glm::vec3& position);
  int FirstMovedPin() const;

  ThrowableBall* _ball = nullptr;
  engine::Rigidbody* _body = nullptr;
  PinManager* _pins = nullptr;
  ShotFigures _figures;
  bool _measuring = false;
  int _throws = 0;
  bool _moved = false;
  bool _pastArrows = false;
  glm::vec3 _lastPosition{0.0f};
  glm::vec3 _lastVelocity{0.0f};
  std::array<glm::vec3, 10> _restingPins{};
  std::array<bool, 10> _standing{};
};

}  // namespace Pindrake
