#pragma once
#include <cstdint>

#include <glm/glm.hpp>

namespace engine {

class Collider;
class GameObject;
class Rigidbody;

enum class ForceMode {
  Force,           // mass × acceleration, spread over the next physics step
  Acceleration,    // like Force, ignoring mass
  Impulse,         // an instant change of momentum: velocity change = impulse / mass
  VelocityChange,  // an instant change of velocity, ignoring mass
};

// Which motions of a body the simulation may not change. Axes are world axes.
enum class RigidbodyConstraints : uint32_t {
  None = 0,
  FreezePositionX = 1u << 1,
  FreezePositionY = 1u << 2,
  FreezePositionZ = 1u << 3,
  FreezeRotationX = 1u << 4,
  FreezeRotationY = 1u << 5,
  FreezeRotationZ = 1u << 6,
  FreezePosition = FreezePositionX | FreezePositionY | FreezePositionZ,
  FreezeRotation = FreezeRotationX | FreezeRotationY | FreezeRotationZ,
  FreezeAll = FreezePosition | FreezeRotation,
};

constexpr RigidbodyConstraints operator|(RigidbodyConstraints a, RigidbodyConstraints b) {
  return RigidbodyConstraints(uint32_t(a) | uint32_t(b));
}
constexpr RigidbodyConstraints operator&(RigidbodyConstraints a, RigidbodyConstraints b) {
  return RigidbodyConstraints(uint32_t(a) & uint32_t(b));
}
constexpr RigidbodyConstraints operator~(RigidbodyConstraints a) {
  return RigidbodyConstraints(~uint32_t(a) & uint32_t(RigidbodyConstraints::FreezeAll));
}
constexpr bool HasAny(RigidbodyConstraints set, RigidbodyConstraints flags) { return uint32_t(set & flags) != 0; }

enum class Axis { X, Y, Z };

struct Ray {
  glm::vec3 origin{0.0f};
  glm::vec3 direction{0.0f, 0.0f, 1.0f};  // normalised by the ray cast
  glm::vec3 GetPoint(float distance) const { return origin + glm::normalize(direction) * distance; }
};

struct RaycastHit {
  glm::vec3 point{0.0f};
  glm::vec3 normal{0.0f};
  float distance = 0.0f;
  Collider* collider = nullptr;
  GameObject* gameObject = nullptr;  // the collider's object
  Rigidbody* rigidbody = nullptr;    // the body the collider belongs to, if any
};

// What a component learns when its object starts touching another. Seen from
// the receiving side: `normal` points from the other object towards this one,
// `relativeVelocity` is this body's velocity minus the other's just before
// the contact began.
struct Collision {
  Collider* collider = nullptr;      // the other collider
  GameObject* gameObject = nullptr;  // the other collider's object
  Rigidbody* rigidbody = nullptr;    // the other body, null for a static collider
  glm::vec3 relativeVelocity{0.0f};
  glm::vec3 point{0.0f};
  glm::vec3 normal{0.0f};
};

}  // namespace engine
