/*
 * Takes the objects BuildRenderDemoScene returns and adds collision to them: the floor gets only a
 * collider, while the pins and ball also get rigid bodies. RollIntoRack then sets the ball's
 * velocity once and later moves the camera once.
 */
#include "app/PhysicsDemoScene.h"

#include "app/RenderDemoScene.h"
#include "engine/Engine.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/throw/PinGeometry.h"
#include "game/throw/ThrowSceneValues.h"

namespace app {

namespace {

// A release a little right of centre, into the 1-3 pocket, at a bowler's speed.
constexpr glm::vec3 kRelease{-2.2f, 0.0f, -430.0f};
// The ball starts at z 15 and rolls towards -z, so this is 255 units short of the head pin at
// -705.
constexpr float kFollowFromZ = -450.0f;  // the camera jumps to the pin end here
constexpr glm::vec3 kPinEndCamera{0.0f, 40.0f, -540.0f};

class RollIntoRack : public engine::Component {
 public:
  RollIntoRack(engine::GameObject* camera, glm::vec3 velocity) : _camera(camera), _velocity(velocity) {}
  void Start() override {
    if (auto* body = GetComponent<engine::Rigidbody>()) body->SetVelocity(_velocity);
  }
  void Update() override {
    // A z above the limit means the ball has not got there yet; _followed keeps the jump to a
    // single time.
    if (_followed || gameObject().position().z > kFollowFromZ) return;
    _followed = true;
    _camera->SetPosition(kPinEndCamera);
    _camera->LookAt({0.0f, 4.0f, demo::kHeadPinZ - 20.0f});
  }

 private:
  engine::GameObject* _camera;
  glm::vec3 _velocity;
  bool _followed = false;
};

}  // namespace

void RegisterPhysicsDemoScene(engine::Engine& engine) {
  engine.RegisterScene("physics-demo", [](engine::Engine& e) {
    const RenderDemoObjects o = BuildRenderDemoScene(e);
    auto* floor = o.floor->AddComponent<engine::BoxCollider>(glm::vec3(demo::kLaneWidth + 30.0f, 10.0f, demo::kLaneLength));
    // The box is 10 thick, so a centre at -5 puts its top at y 0, level with the drawn lane and
    // the pins' bases.
    floor->SetCenter({0.0f, -5.0f, 0.0f});
    floor->SetFriction(0.12f);
    const auto hull = Pindrake::PinHullPoints();
    for (auto* pin : o.pins) {
      auto* body = pin->AddComponent<engine::Rigidbody>();
      body->SetMass(Pindrake::kPinMass);
      body->SetCenterOfMass({0.0f, Pindrake::kPinCentreOfMassHeight, 0.0f});
      auto* shape = pin->AddComponent<engine::ConvexHullCollider>(hull);
      shape->SetFriction(0.35f);
      shape->SetBounciness(0.5f);
    }
    auto* ball = o.ball->AddComponent<engine::Rigidbody>();
    ball->SetMass(Pindrake::ThrowSceneValues::kBallMass);
    // At 430 units a second the ball covers about 7.2 units in 1/60 s, more than its radius of
    // 4.92, so checks at separate positions alone could miss a contact.
    ball->SetContinuousCollision(1.0f, demo::kBallRadius * 0.9f);
    auto* ballShape = o.ball->AddComponent<engine::SphereCollider>(demo::kBallRadius);
    ballShape->SetFriction(0.2f);
    ballShape->SetBounciness(0.5f);
    o.ball->AddComponent<RollIntoRack>(o.camera, kRelease);
  });
}

}  // namespace app
