/*
 * Copies vectors and quaternions component by component between glm and Bullet, without scaling or
 * normalising them.
 */
#pragma once
// Conversions between the engine's glm types and Bullet's.
#include <LinearMath/btTransform.h>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine::bullet {

inline btVector3 ToBt(const glm::vec3& v) { return {v.x, v.y, v.z}; }
inline glm::vec3 ToGlm(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline btQuaternion ToBt(const glm::quat& q) { return {q.x, q.y, q.z, q.w}; }
// The glm constructor takes w first, btQuaternion takes it last; swapping them would give a
// different rotation.
inline glm::quat ToGlm(const btQuaternion& q) { return glm::quat(q.w(), q.x(), q.y(), q.z()); }
inline btTransform MakeTransform(const glm::quat& rotation, const glm::vec3& position) {
  return btTransform(ToBt(rotation), ToBt(position));
}

}  // namespace engine::bullet
