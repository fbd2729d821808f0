#pragma once
// Small builders for physics tests: a lane floor, the ball, pins and a rack,
// and a recorder of collision and trigger callbacks.
#include <array>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace physics_test {

// A static box whose top face is at y = `top`.
engine::GameObject* MakeFloor(engine::Engine& e, float top = 0.0f, const glm::vec3& size = {400.0f, 20.0f, 2000.0f});
engine::GameObject* MakeBox(engine::Engine& e, const std::string& name, const glm::vec3& centre, const glm::vec3& size);
engine::GameObject* MakeBall(engine::Engine& e, const glm::vec3& centre);
engine::GameObject* MakePin(engine::Engine& e, const glm::vec3& base, const std::string& name = "Pin");
std::array<engine::GameObject*, 10> MakeRack(engine::Engine& e, const glm::vec3& headPin);

// Angle in degrees between the object's up and the world's.
float TiltDegrees(const engine::GameObject& o);

// What a component heard, in order, as "Enter <name>", "Exit <name>" and
// "Collide <tag>"; the last collision is kept whole.
class Recorder : public engine::Component {
 public:
  void OnCollisionEnter(const engine::Collision& c) override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;
  int Count(const std::string& line) const;

  std::vector<std::string> lines;
  engine::Collision last;
};

}  // namespace physics_test
