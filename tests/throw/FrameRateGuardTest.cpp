// The frame-rate guard: five half-second measurements a window, the 29 frames
// a second threshold, the fade and the switch-off, and nothing while paused.
#include <gtest/gtest.h>

#include <vector>

#include "engine/render/Material.h"
#include "engine/render/MeshBuilders.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/MirrorReflection.h"
#include "game/common/MessageNames.h"
#include "game/common/Tags.h"
#include "game/match/GameState.h"
#include "game/scenes/FloorLook.h"
#include "game/throw/AlleyPerformance.h"
#include "game/throw/FPSCounter.h"
#include "game/throw/ForcedFrameRate.h"
#include "support/TestEngine.h"

using testing_support::TestEngine;

namespace {

// A polished floor with its mirror and body, the guard with its counter, and
// the game's pause flag; the counter reports `readings` in turn.
struct GuardScene {
  explicit GuardScene(std::vector<float> readings, float startAlpha = Pindrake::FloorLook::kReflectionAlpha) {
    t->System<Pindrake::ForcedFrameRate>().readings = std::move(readings);
    state = t->CreateObject("GameState")->AddComponent<Pindrake::GameState>();
    floor = t->CreateObject("AlleyFloor");
    floor->SetTag(Pindrake::Tags::alleyFloor);
    renderer = floor->AddComponent<engine::MeshRenderer>(engine::MakePlane(48, 800), Pindrake::FloorLook::MakeMaterial());
    renderer->sharedMaterial->SetFloat("_ReflectionAlpha", startAlpha);
    mirror = floor->AddComponent<engine::MirrorReflection>();
    body = t->CreateObject("AlleyFrontEnd", floor);
    auto* guardObject = t->CreateObject("Alley");
    counter = guardObject->AddComponent<Pindrake::FPSCounter>();
    guard = guardObject->AddComponent<Pindrake::AlleyPerformance>();
  }
  float alpha() const { return renderer->sharedMaterial->GetFloat("_ReflectionAlpha"); }

  TestEngine t;
  Pindrake::GameState* state;
  engine::GameObject *floor, *body;
  engine::MeshRenderer* renderer;
  engine::MirrorReflection* mirror;
  Pindrake::FPSCounter* counter;
  Pindrake::AlleyPerformance* guard;
};

constexpr float kStart = Pindrake::FloorLook::kReflectionAlpha;

}  // namespace

TEST(FrameRateGuard, AWindowOfFiveBelowTwentyNineStartsTheFade) {
  struct Case {
    std::vector<float> readings;
    bool fades;
  };
  const Case cases[] = {
      {{30, 30, 30, 30, 24}, true},   // 28.8
      {{30, 30, 30, 30, 26}, false},  // 29.2
      {{29, 29, 29, 29, 29}, false},  // exactly the threshold
      {{24, 30, 30, 30, 30}, true},   // the low one first: the window is what counts
  };
  for (const Case& c : cases) {
    GuardScene s(c.readings);
    s.t.RunFor(2.4f);  // four measurements
    EXPECT_FLOAT_EQ(s.alpha(), kStart) << "no judgement before the fifth";
    s.t.RunFor(0.2f);
    EXPECT_EQ(s.guard->disabled(), c.fades) << c.readings.back();
    if (!c.fades) {
      s.t.RunFor(5.0f);  // two more windows of the same
      EXPECT_FLOAT_EQ(s.alpha(), kStart);
      EXPECT_TRUE(s.mirror->enabled());
      continue;
    }
    EXPECT_NEAR(s.alpha(), kStart - 0.01f, 1e-5f) << "the first step comes at once";
    s.t.RunFor(1.05f);
    EXPECT_NEAR(s.alpha(), kStart - 0.03f, 1e-5f) << "then one every half second";
  }
}

TEST(FrameRateGuard, MeasurementsWhilePausedDoNotCount) {
  GuardScene s({20});
  s.t.Frames(2);
  s.state->PauseGame();
  s.t.RunFor(6.0f);
  EXPECT_FALSE(s.guard->disabled());
  EXPECT_FLOAT_EQ(s.alpha(), kStart);
  s.state->ResumeGame();
  s.t.RunFor(1.9f);  // four measurements at most
  EXPECT_FALSE(s.guard->disabled()) << "the window starts again after the pause";
  s.t.RunFor(0.7f);  // five at least, all told
  EXPECT_TRUE(s.guard->disabled());
}

TEST(FrameRateGuard, FadedOutTheMirrorAndTheLayerGoOffAndTheLaneBodyStays) {
  GuardScene s({20}, 0.02f);
  s.t.RunFor(2.6f);
  ASSERT_TRUE(s.guard->disabled());
  ASSERT_TRUE(s.renderer->enabled()) << "still fading";
  // 0.02 -> 0.01 -> 0.00 -> -0.01, then off.
  EXPECT_TRUE(s.t.RunUntil([&] { return !s.renderer->enabled(); }, 2.1f));
  EXPECT_FALSE(s.mirror->enabled());
  EXPECT_FALSE(s.guard->IsInvoking(Pindrake::MessageNames::disableReflection)) << "the repeated calls stop";
  EXPECT_TRUE(s.floor->activeInHierarchy());
  EXPECT_TRUE(s.body->activeInHierarchy()) << "the lane's solids live under the floor object";
  // Later windows of the same rate do nothing more.
  const float alpha = s.alpha();
  s.t.RunFor(3.0f);
  EXPECT_FLOAT_EQ(s.alpha(), alpha);
}

TEST(FrameRateGuard, ARealFrameRateAboveTheThresholdKeepsTheMirror) {
  GuardScene s({});
  s.t.RunFor(6.0f);  // counted frames: 60 a second in simulated time
  EXPECT_NEAR(s.counter->FramesPerSecond(), 60.0f, 2.1f);
  EXPECT_FALSE(s.guard->disabled());
  EXPECT_EQ(s.t->time.targetFrameRate, Pindrake::FPSCounter::kTargetFrameRate);
}
