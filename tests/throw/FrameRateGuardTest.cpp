// The frame-rate guard: five half-second measurements a window, the 29 frames
// a second threshold, the fade and the switch-off, and nothing while paused.
#include <gtest/gtest.h>

#include <vector>

#include "engine/render/Material.h"
#include "engine/render/MeshBuilders.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/MirrorReflection.h"
#include "game/common/MessageNames.h"
#include "game/common/SaveDataTags.h"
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

TEST(FrameRateGuard, OnceTheReflectionIsOffSlowWindowsStepDownToTheSmallestPicture) {
  GuardScene s({20}, 0.0f);
  ASSERT_TRUE(s.t.RunUntil([&] { return s.guard->reflectionOff(); }, 4.0f));
  EXPECT_EQ(s.guard->ladder().step(), 0) << "the reflection is the first thing given up";
  // One step a window of five half-second measurements (of simulated time), never more.
  for (int step = 1; step <= Pindrake::QualityLadder::kLowest; ++step) {
    const float from = s.t->time.time;
    ASSERT_TRUE(s.t.RunUntil([&] { return s.guard->ladder().step() == step; }, 3.0f)) << step;
    EXPECT_GE(s.t->time.time - from, 2.0f) << step;
  }
  s.t.RunFor(5.0f);
  EXPECT_EQ(s.guard->ladder().step(), Pindrake::QualityLadder::kLowest) << "the floor";
  EXPECT_FLOAT_EQ(s.guard->ladder().level().sceneScale, 0.6f);
  EXPECT_TRUE(s.t->log.Contains("Graphics: step 4 of 4: reflection off, smoothing off, 3D at 0.6 of the window"));
}

TEST(FrameRateGuard, TheGraphicsChoiceKeepsTheFullPictureOrStartsAtTheFastest) {
  {
    GuardScene s({20});
    s.t->prefs.SetInt(Pindrake::SaveDataTags::graphicsQuality, int(Pindrake::GraphicsChoice::Full));
    s.t.RunFor(8.0f);
    EXPECT_FALSE(s.guard->disabled()) << "full: nothing is given up";
    EXPECT_TRUE(s.mirror->enabled());
    EXPECT_FLOAT_EQ(s.alpha(), kStart);
  }
  {
    GuardScene s({45});
    s.t->prefs.SetInt(Pindrake::SaveDataTags::graphicsQuality, int(Pindrake::GraphicsChoice::Fast));
    s.t.Frames(2);
    EXPECT_FALSE(s.mirror->enabled()) << "fast: the reflection is off from the start";
    EXPECT_FALSE(s.renderer->enabled());
    EXPECT_EQ(s.guard->ladder().step(), Pindrake::QualityLadder::kLowest);
    s.t.RunFor(30.0f);
    EXPECT_EQ(s.guard->ladder().step(), Pindrake::QualityLadder::kLowest) << "and stays there, whatever the rate";
  }
}

TEST(QualityLadder, StepsUpOnlyWithRoomAndWaitsLongerAfterAStepThatDidNotHold) {
  using Pindrake::QualityLadder;
  QualityLadder ladder;
  for (int i = 0; i < 5; ++i) ladder.Judge(20.0f, 20.0f);
  ASSERT_EQ(ladder.step(), QualityLadder::kLowest);
  // Holding the target without room for the larger picture keeps the step.
  for (int i = 0; i < 10; ++i) EXPECT_FALSE(ladder.Judge(30.0f, QualityLadder::RoomForStepUp(ladder.step()) - 1.0f));
  // With room, the step up comes after the hold.
  const float room = QualityLadder::RoomForStepUp(QualityLadder::kLowest);
  EXPECT_GT(room, 30.0f * 1.7f) << "0.6 to 0.8 of the window is 1.8 times the pixels";
  EXPECT_FALSE(ladder.Judge(30.0f, room));
  EXPECT_TRUE(ladder.Judge(30.0f, room));
  EXPECT_EQ(ladder.step(), QualityLadder::kLowest - 1);
  // Too slow there: back down, and the next try waits twice as long.
  EXPECT_TRUE(ladder.Judge(22.0f, 22.0f));
  EXPECT_EQ(ladder.step(), QualityLadder::kLowest);
  EXPECT_EQ(ladder.hold(), 2 * QualityLadder::kFirstHold);
  for (int i = 0; i < 3; ++i) EXPECT_FALSE(ladder.Judge(30.0f, room)) << i;
  EXPECT_TRUE(ladder.Judge(30.0f, room));
  // A step that holds leaves the wait as it is; the ladder climbs no higher than the full picture.
  for (int i = 0; i < 64; ++i) ladder.Judge(30.0f, 500.0f);
  EXPECT_EQ(ladder.step(), 0);
  EXPECT_EQ(ladder.hold(), 2 * QualityLadder::kFirstHold);
  EXPECT_TRUE(ladder.level().smoothing);
  EXPECT_FLOAT_EQ(ladder.level().sceneScale, 1.0f);
}
