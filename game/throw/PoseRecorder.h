#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/Component.h"

namespace engine {
class GameObject;
}

namespace Pindrake {

class PinManager;
class ThrowableBall;

struct Pose {
  glm::vec3 position{0.0f};
  glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
};

// The ball and the ten pins at one physics step; bit n-1 of `pinsShown` is
// pin n still on the deck.
struct PoseFrame {
  Pose ball;
  std::array<Pose, 10> pins{};
  std::uint16_t pinsShown = 0;
};

// Keeps the poses of the ball and pins at every physics step of the last
// thrown ball, from the release until the ball is put back, in a ring that
// holds the last kSeconds of it. The ring is made once; recording never
// allocates.
class PoseRecorder : public engine::Component {
 public:
  static constexpr float kSeconds = 8.0f;

  void Awake() override;
  void Start() override;
  void FixedUpdate() override;

  // Frames of the last ball held, oldest first.
  int frameCount() const { return _count; }
  const PoseFrame& frame(int k) const;
  float stepSeconds() const { return _step; }
  float duration() const { return _count > 1 ? float(_count - 1) * _step : 0.0f; }
  // The poses `t` seconds after the first frame held, between the two frames
  // either side (positions straight, turns the shortest way); pins shown as
  // in the earlier of the two.
  void Sample(float t, PoseFrame& out) const;
  size_t capacity() const { return _ring.size(); }
  // Balls recorded since the scene began.
  int ballsRecorded() const { return _balls; }

 private:
  void Record();
  const engine::GameObject* _ball = nullptr;
  const ThrowableBall* _throwable = nullptr;
  const PinManager* _pins = nullptr;
  std::vector<PoseFrame> _ring;
  int _first = 0;  // ring index of the oldest frame held
  int _count = 0;
  int _balls = 0;
  bool _recording = false;
  float _step = 0.02f;
};

}  // namespace Pindrake
