#pragma once
#include <glm/vec3.hpp>

namespace engine {
class Engine;
}

namespace Pindrake {

// The sound of the ball rolling: a loop that runs for as long as the ball
// rolls, louder the faster it goes (silent at rest), until it is told to fade
// (in the pit, in a gutter, at rest for good, put back).
class BallRollSound {
 public:
  static constexpr const char* kLoopSound = "InGame/bowling_ball_roll_loop";
  // A ball at release speed or faster rolls at the full effect volume.
  static constexpr float kFullVolumeSpeed = 330.0f;  // units per second
  // Slower than this the ball is at rest.
  static constexpr float kSilentSpeed = 4.0f;
  static constexpr float kFadeInSeconds = 0.06f;
  static constexpr float kFadeOutSeconds = 0.4f;
  // How quickly the volume catches up with the ball's speed.
  static constexpr float kSpeedSmoothingSeconds = 0.12f;

  explicit BallRollSound(engine::Engine& engine) : _engine(engine) {}

  // The loop's gain, 0..1, for a ball rolling at `speed`.
  static float GainForSpeed(float speed);

  // At the launch: starts the loop at full speed.
  void Start(const glm::vec3& position);
  // Every frame: the ball is at `position` after `deltaTime` seconds.
  void Follow(const glm::vec3& position, float deltaTime);
  void FadeOut(float seconds = kFadeOutSeconds);
  // The loop runs and has not been told to fade.
  bool isRolling() const { return _loop != 0; }
  // The audio system's handle of the loop while it rolls, else 0.
  int loop() const { return _loop; }
  float speed() const { return _speed; }
  bool atRest() const { return _speed < kSilentSpeed; }

 private:
  engine::Engine& _engine;
  int _loop = 0;             // the audio system's handle, 0 when none
  float _startVolume = 0.0f;  // the effect volume when the loop started
  float _speed = 0.0f;       // smoothed, units per second
  glm::vec3 _lastPosition{0.0f};
};

}  // namespace Pindrake
