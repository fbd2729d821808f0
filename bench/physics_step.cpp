// One 0.02 s physics step of a lane: ball, ten pins and the lane's static
// colliders (floor, gutters, walls, back panel, pin-deck trigger). Measured
// with the rack just stood up (pins awake), settled (pins asleep) and being
// hit, on a box floor and on a triangle-mesh floor.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/Engine.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "game/GameSetup.h"
#include "game/throw/PinGeometry.h"
#include "game/throw/ThrowSceneValues.h"

namespace {

using namespace engine;

constexpr float kStep = 0.02f;
constexpr float kLaneHalfWidth = 24.0f;
constexpr float kLaneLength = 900.0f;
constexpr float kGutterWidth = 10.7f;
constexpr float kGutterDepth = 2.2f;
constexpr float kHeadPinZ = -833.0f;
constexpr int kStepsPerScene = 75;  // 1.5 s, then a fresh lane

enum class Floor { Box, Mesh };
enum class Rack { Standing, Settled, Hit };

GameObject* StaticBox(Engine& e, const char* name, glm::vec3 centre, glm::vec3 size, bool trigger = false) {
  GameObject* o = e.CreateObject(name);
  o->SetPosition(centre);
  o->AddComponent<BoxCollider>(size)->SetIsTrigger(trigger);
  return o;
}

void BuildLane(Engine& e, Floor floor) {
  const float midZ = -kLaneLength / 2.0f;
  if (floor == Floor::Box) {
    StaticBox(e, "Lane", {0, -5, midZ}, {2 * kLaneHalfWidth, 10, kLaneLength});
  } else {
    // The lane as a few long quads: every triangle under a pin costs a test.
    std::vector<glm::vec3> vertices;
    std::vector<uint32_t> indices;
    const int across = 2, along = 4;
    for (int i = 0; i <= across; ++i)
      for (int j = 0; j <= along; ++j)
        vertices.emplace_back(-kLaneHalfWidth + 2 * kLaneHalfWidth * float(i) / across, 0.0f, -kLaneLength * float(j) / along);
    for (int i = 0; i < across; ++i)
      for (int j = 0; j < along; ++j) {
        const uint32_t a = uint32_t(i * (along + 1) + j), b = a + 1, c = a + uint32_t(along + 1), d = c + 1;
        indices.insert(indices.end(), {a, c, b, b, c, d});
      }
    e.CreateObject("Lane")->AddComponent<MeshCollider>(vertices, indices);
  }
  for (float side : {1.0f, -1.0f}) {
    const float gutterX = side * (kLaneHalfWidth + kGutterWidth / 2);
    StaticBox(e, "Gutter", {gutterX, -kGutterDepth - 2, midZ}, {kGutterWidth, 4, kLaneLength});
    StaticBox(e, "SideWall", {side * (kLaneHalfWidth + kGutterWidth + 2), 20, midZ}, {4, 40, kLaneLength});
  }
  StaticBox(e, "BackPanel", {0, 30, kHeadPinZ - 70}, {2 * (kLaneHalfWidth + kGutterWidth), 60, 4});
  StaticBox(e, "PitFloor", {0, -30, kHeadPinZ - 50}, {2 * (kLaneHalfWidth + kGutterWidth), 4, 40});
  StaticBox(e, "PinSoundTrigger", {0, 15, kHeadPinZ - 20}, {2 * kLaneHalfWidth, 30, 80}, true);

  for (const glm::vec3& spot : Pindrake::PinSpots({0, 0, kHeadPinZ})) {
    GameObject* pin = e.CreateObject("Pin");
    pin->SetPosition(spot);
    pin->AddComponent<ConvexHullCollider>(Pindrake::PinHullPoints())->SetBounciness(0.5f);
    auto* body = pin->AddComponent<Rigidbody>();
    body->SetMass(Pindrake::kPinMass);
    body->SetCenterOfMass({0, Pindrake::kPinCentreOfMassHeight, 0});
    body->SetMaxAngularVelocity(24.0f);
  }
}

// The ball either waits at the foul line or arrives at the pins at speed.
Rigidbody* AddBall(Engine& e, bool rolling) {
  GameObject* ball = e.CreateObject("Ball");
  ball->SetPosition({-3.0f, Pindrake::kBallRadius, rolling ? kHeadPinZ + 40.0f : 0.0f});
  ball->AddComponent<SphereCollider>(Pindrake::kBallRadius)->SetBounciness(0.5f);
  auto* body = ball->AddComponent<Rigidbody>();
  body->SetMass(Pindrake::ThrowSceneValues::kBallMass);
  body->SetMaxAngularVelocity(100.0f);
  body->SetContinuousCollision(Pindrake::kBallRadius, 0.8f * Pindrake::kBallRadius);  // sweeps only when it moves a radius per sub-step
  if (rolling) {
    body->SetVelocity({0.0f, 0.0f, -340.0f});
    body->SetAngularVelocity({-340.0f / Pindrake::kBallRadius, 0.0f, 0.0f});
  }
  return body;
}

void BM_PhysicsStep(benchmark::State& state) {
  const Floor floor = state.range(0) == 0 ? Floor::Box : Floor::Mesh;
  const Rack rack = Rack(state.range(1));
  std::unique_ptr<Engine> e;
  PhysicsWorld* world = nullptr;
  int step = kStepsPerScene;
  for (auto _ : state) {
    if (step == kStepsPerScene) {
      state.PauseTiming();
      e = std::make_unique<Engine>();
      Pindrake::SetUpEngineForGame(*e);
      BuildLane(*e, floor);
      AddBall(*e, rack == Rack::Hit);
      world = &e->System<PhysicsWorld>();
      world->bodyCount();  // bodies built before the clock runs
      if (rack == Rack::Settled)
        for (int i = 0; i < 150; ++i) world->FixedStep(kStep);  // long enough for the pins to fall asleep
      step = 0;
      state.ResumeTiming();
    }
    world->FixedStep(kStep);
    ++step;
  }
  static const char* const kRack[] = {"rack just stood up", "rack settled", "rack being hit"};
  state.SetLabel(std::string(floor == Floor::Box ? "box floor, " : "mesh floor, ") + kRack[int(rack)]);
}
BENCHMARK(BM_PhysicsStep)->ArgsProduct({{0, 1}, {0, 1, 2}})->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
