/*
 * Drives one looping sound from the ball's movement. Start opens the loop, Follow turns the
 * distance between frames into a smoothed speed and sets the volume from it, and FadeOut drops the
 * handle, after which Follow does nothing.
 */
#include "game/throw/BallRollSound.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "engine/Engine.h"
#include "engine/audio/AudioSystem.h"
#include "game/throw/AudioAccess.h"

namespace Pindrake {

// A speed of 82.5 is a quarter of full speed and gives sqrt(0.25), half the volume.
float BallRollSound::GainForSpeed(float speed) {
  // Loudness rises faster than speed at first, so a slow ball on the deck is
  // still heard rolling.
  return std::sqrt(std::clamp(speed / kFullVolumeSpeed, 0.0f, 1.0f));
}

void BallRollSound::Start(const glm::vec3& position) {
  // A loop still running is faded first, because its handle is overwritten below.
  FadeOut(kFadeInSeconds);
  _loop = SceneAudio(_engine).PlayLoop(kLoopSound, kFadeInSeconds);
  _speed = kFullVolumeSpeed;
  _lastPosition = position;
  auto state = _engine.System<engine::AudioSystem>().Loop(_loop);
  _startVolume = state ? state->volume : 0.0f;
}

void BallRollSound::Follow(const glm::vec3& position, float deltaTime) {
  if (!_loop || deltaTime <= 0.0f) return;
  const float measured = glm::length(position - _lastPosition) / deltaTime;
  _lastPosition = position;
  // Closes about 63% of the gap in 0.12 s, whatever the frame rate.
  _speed += (measured - _speed) * (1.0f - std::exp(-deltaTime / kSpeedSmoothingSeconds));
  _engine.System<engine::AudioSystem>().SetLoopVolume(_loop, _startVolume * GainForSpeed(_speed));
}

void BallRollSound::FadeOut(float seconds) {
  if (!_loop) return;
  _engine.System<engine::AudioSystem>().FadeOutLoop(_loop, seconds);
  _loop = 0;
}

}  // namespace Pindrake
