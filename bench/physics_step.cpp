// One 0.02 s physics step of the game's own lane, as the scene builder makes
// it (floor, gutters, walls, pit, hood, trigger, ten pins and the ball):
// with the rack just stood up (pins awake), settled (pins asleep) and being
// hit by a ball arriving at the game's speed.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/Engine.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "game/GameSetup.h"
#include "game/match/GameState.h"
#include "game/scenes/LaneBuilder.h"
#include "game/scenes/LaneSceneValues.h"
#include "game/throw/BowlingBallController.h"
#include "game/throw/PinGeometry.h"

namespace {

using namespace engine;

constexpr float kStep = 0.02f;
constexpr float kArrivingSpeed = 340.0f;  // units/s, a ball at the pins
constexpr int kStepsPerScene = 75;        // 1.5 s, then a fresh lane

enum class Rack { Standing, Settled, Hit };

struct Lane {
  explicit Lane(Rack rack) {
    Pindrake::SetUpEngineForGame(engine);
    engine.RegisterScene("lane", [this](Engine& e) {
      objects = Pindrake::BuildLane(e);
      e.CreateObject("GameState")->AddComponent<Pindrake::GameState>();
    });
    engine.LoadSceneImmediately("lane");
    world = &engine.System<PhysicsWorld>();
    if (rack == Rack::Hit) {
      // Thrown, so the foul line's hold lets it go; it arrives at the head pin rolling.
      objects.ball->GetComponent<Pindrake::BowlingBallController>()->ThrowBall();
      auto* body = objects.ball->GetComponent<Rigidbody>();
      body->SetIsKinematic(false);
      body->SetConstraints(RigidbodyConstraints::None);
      body->SetPosition({-3.0f, Pindrake::kBallRadius, Pindrake::lane::kHeadPinZ + 40.0f});
      body->SetVelocity({0.0f, 0.0f, -kArrivingSpeed});
      body->SetAngularVelocity({-kArrivingSpeed / Pindrake::kBallRadius, 0.0f, 0.0f});
    }
    world->bodyCount();  // bodies built before the clock runs
    if (rack == Rack::Settled)
      for (int i = 0; i < 150; ++i) world->FixedStep(kStep);  // long enough for the pins to fall asleep
  }
  Engine engine;
  Pindrake::LaneObjects objects;
  PhysicsWorld* world = nullptr;
};

void BM_PhysicsStep(benchmark::State& state) {
  const Rack rack = Rack(state.range(0));
  std::unique_ptr<Lane> lane;
  int step = kStepsPerScene;
  for (auto _ : state) {
    if (step == kStepsPerScene) {
      state.PauseTiming();
      lane.reset();
      lane = std::make_unique<Lane>(rack);
      step = 0;
      state.ResumeTiming();
    }
    lane->world->FixedStep(kStep);
    ++step;
  }
  static const char* const kRack[] = {"rack just stood up", "rack settled", "rack being hit"};
  state.SetLabel(kRack[int(rack)]);
}
BENCHMARK(BM_PhysicsStep)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
