#pragma once
// The world's scale and the physical figures stated in metres, from which the
// simulation's figures in world units are worked out. A game whose unit is
// not the metre says so once.
#include <glm/glm.hpp>

namespace engine {

struct PhysicsSettings {
  static constexpr float kStandardGravity = 9.80665f;    // metres per second squared
  static constexpr float kBulletBounceThreshold = 0.2f;  // metres per second, Bullet's own figure

  float unitsPerMetre = 1.0f;
  float gravity = kStandardGravity;  // downwards, metres per second squared
  // Meetings slower than this do not bounce (metres per second): a resting
  // body pulled down each sub-step meets the floor slowly.
  float bounceThreshold = kBulletBounceThreshold;

  glm::vec3 gravityInUnits() const { return {0.0f, -gravity * unitsPerMetre, 0.0f}; }
  float bounceThresholdInUnits() const { return bounceThreshold * unitsPerMetre; }
};

}  // namespace engine
