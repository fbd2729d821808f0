/*
 * Puts together the objects that the physics tests share and writes down the callbacks they
 * receive. Boxes and floors get a collider but no Rigidbody, so they stay fixed unless a test adds
 * one, while balls and pins come as complete moving bodies.
 */
#include "physics/PhysicsScene.h"

#include <algorithm>
#include <cmath>

#include "game/throw/PinGeometry.h"
#include "game/throw/ThrowSceneValues.h"

using namespace engine;

namespace physics_test {

GameObject* MakeFloor(Engine& e, float top, const glm::vec3& size) {
  // Half of the height is taken off so that the top face, not the centre, lies at `top`: a height
  // of 20 with top 0 puts the centre at y = -10.
  GameObject* floor = MakeBox(e, "Floor", {0.0f, top - size.y / 2.0f, 0.0f}, size);
  floor->SetTag("AlleyFloor");
  return floor;
}

GameObject* MakeBox(Engine& e, const std::string& name, const glm::vec3& centre, const glm::vec3& size) {
  GameObject* box = e.CreateObject(name);
  box->SetPosition(centre);
  box->AddComponent<BoxCollider>(size);
  return box;
}

GameObject* MakeBall(Engine& e, const glm::vec3& centre) {
  GameObject* ball = e.CreateObject("Ball");
  ball->SetTag("BowlingBall");
  ball->SetPosition(centre);
  auto* collider = ball->AddComponent<SphereCollider>(Pindrake::kBallRadius);
  collider->SetBounciness(0.5f);
  collider->SetFriction(0.2f);
  auto* body = ball->AddComponent<Rigidbody>();
  body->SetMass(Pindrake::ThrowSceneValues::kBallMass);
  body->SetMaxAngularVelocity(200.0f);
  // A fast ball covers several units in one step; continuous collision keeps it from skipping past
  // a pin between two steps.
  body->SetContinuousCollision(1.0f, Pindrake::kBallRadius * 0.8f);
  return ball;
}

GameObject* MakePin(Engine& e, const glm::vec3& base, const std::string& name) {
  GameObject* pin = e.CreateObject(name);
  pin->SetTag("Pin");
  // A pin is placed by the foot it stands on, whereas a ball is placed by its centre.
  pin->SetPosition(base);
  auto* collider = pin->AddComponent<ConvexHullCollider>(Pindrake::PinHullPoints());
  collider->SetBounciness(0.5f);
  collider->SetFriction(0.4f);
  auto* body = pin->AddComponent<Rigidbody>();
  body->SetMass(Pindrake::kPinMass);
  body->SetCenterOfMass({0.0f, Pindrake::kPinCentreOfMassHeight, 0.0f});
  body->SetMaxAngularVelocity(24.0f);
  return pin;
}

std::array<GameObject*, 10> MakeRack(Engine& e, const glm::vec3& headPin) {
  std::array<GameObject*, 10> pins{};
  const auto spots = Pindrake::PinSpots(headPin);
  // Names count from 1 and the array from 0, so pins[0] is "Pin1", the head pin.
  for (size_t i = 0; i < spots.size(); ++i) pins[i] = MakePin(e, spots[i], "Pin" + std::to_string(i + 1));
  return pins;
}

float TiltDegrees(const GameObject& o) {
  // Rounding can carry the dot product of two unit vectors just past 1, where acos gives NaN.
  // Upright is 0 degrees, lying flat is 90.
  const float c = std::clamp(glm::dot(o.up(), glm::vec3(0, 1, 0)), -1.0f, 1.0f);
  return glm::degrees(std::acos(c));
}

void Recorder::OnCollisionEnter(const Collision& c) {
  lines.push_back("Collide " + c.gameObject->tag());
  last = c;
}
void Recorder::OnTriggerEnter(Collider& other) { lines.push_back("Enter " + other.gameObject().name()); }
void Recorder::OnTriggerExit(Collider& other) { lines.push_back("Exit " + other.gameObject().name()); }

int Recorder::Count(const std::string& line) const { return int(std::count(lines.begin(), lines.end(), line)); }

}  // namespace physics_test
