// The camera rig and the small scene helpers next to it.
#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/TextMesh.h"
#include "engine/render/TextureCache.h"
#include "game/common/Tags.h"
#include "game/match/CameraController.h"
#include "game/match/CheckLightSource.h"
#include "game/match/DebugUI.h"
#include "game/match/FixCameraView.h"
#include "game/match/GarbageCollectManager.h"
#include "game/match/LookAtCamera.h"
#include "game/match/StarBurstTurner.h"
#include "game/scenes/LaneSceneValues.h"
#include "support/TestEngine.h"

using namespace Pindrake;

namespace {

// Where the ball waits at the foul line.
constexpr float kStart = lane::kBallStartZ;

// The first two camera tests share this scene. The bowler camera and the ball exist before the
// controller is added, so the one frame at the end of the constructor already runs with everything
// in place. `t` is declared first, so the engine is ready when the constructor body starts
// creating objects.
struct Rig {
  Rig() {
    auto* bowler = t->CreateObject("BowlerCamera");
    bowler->SetTag(Tags::secondaryCamera);
    bowlerCamera = bowler->AddComponent<engine::Camera>();
    ball = t->CreateObject("BowlingBall");
    ball->SetTag(Tags::bowlingBall);
    ball->SetPosition({0.0f, 5.0f, kStart});
    auto* pinEnd = t->CreateObject("PinCamera");
    pinCamera = pinEnd->AddComponent<engine::Camera>();
    controller = pinEnd->AddComponent<CameraController>();
    t.Frames(1);
  }
  // Moves the ball and runs a frame; true while the pin-end camera shows.
  bool At(float z) {
    // The ball moves before the frame runs, so the controller has to react to a position within
    // that same frame. Height and x stay fixed; z alone decides the view.
    ball->SetPosition({0.0f, 5.0f, z});
    t.Frames(1);
    // Comparing the two flags for inequality fails both when no camera draws and when both do. The
    // single flag returned below therefore speaks for both cameras.
    EXPECT_NE(pinCamera->enabled(), bowlerCamera->enabled()) << "exactly one camera draws";
    return pinCamera->enabled();
  }
  testing_support::TestEngine t;
  engine::Camera* bowlerCamera = nullptr;
  engine::Camera* pinCamera = nullptr;
  engine::GameObject* ball = nullptr;
  CameraController* controller = nullptr;
};

}  // namespace

TEST(CameraController, SwitchesToThePinsOncePerThrowAndBackAtTheFoulLine) {
  Rig r;
  struct Step { float z; bool pinView; };
  // The steps pin down two different limits. Going out, -569.9 still shows the bowler's view and
  // -570 switches; coming back, -50 still shows the pins and -49.9 switches. Between the limits
  // the view depends on the way there: -300 expects false on the way out and true on the way back.
  const Step throwAndReset[] = {{kStart, false}, {-300.0f, false}, {-569.9f, false}, {-570.0f, true},
                                {-760.0f, true}, {-300.0f, true},  {-50.0f, true},   {-49.9f, false},
                                {kStart, false}};
  // The second round reuses the same rig, which proves that the return to the foul line readies
  // the switch for another throw.
  for (int round = 0; round < 2; ++round)
    for (const Step& s : throwAndReset) EXPECT_EQ(r.At(s.z), s.pinView) << "z " << s.z << " round " << round;
}

// The ball stops one unit short of the -570 limit and rolls back. At -300 the bowler's view must
// still show, unlike in the throw above, where the ball had already crossed the limit.
TEST(CameraController, BallThatNeverNearsThePinsKeepsTheBowlersView) {
  Rig r;
  for (float z : {kStart, -200.0f, -500.0f, -569.0f, -300.0f, kStart}) EXPECT_FALSE(r.At(z)) << z;
}

TEST(CameraController, FindsTheBallAgainWhenItAppearsLater) {
  testing_support::TestEngine t;
  auto* bowler = t->CreateObject("BowlerCamera");
  bowler->SetTag(Tags::secondaryCamera);
  auto* bowlerCamera = bowler->AddComponent<engine::Camera>();
  auto* pinEnd = t->CreateObject("PinCamera");
  auto* pinCamera = pinEnd->AddComponent<engine::Camera>();
  pinEnd->AddComponent<CameraController>();
  // The controller runs two frames with no ball in the scene, so a failed lookup must neither
  // crash it nor make it stop looking.
  t.Frames(2);
  auto* ball = t->CreateObject("BowlingBall");
  ball->SetTag(Tags::bowlingBall);
  ball->SetPosition({0.0f, 5.0f, kStart});
  // The new ball rests at the start for two frames, which gives the controller time to find it.
  // After that a single frame past -570 must be enough to switch.
  t.Frames(2);
  ball->SetPosition({0.0f, 5.0f, -600.0f});
  t.Frames(1);
  EXPECT_TRUE(pinCamera->enabled());
  EXPECT_FALSE(bowlerCamera->enabled());
}

// The starting values differ from the expected ones on purpose: a field of view of 60 has to
// become 40, and the bowler camera's tilt and turn give the board a rotation it would not have by
// default.
TEST(SceneHelpers, LookAtCameraAndFixCameraView) {
  testing_support::TestEngine t;
  auto* bowler = t->CreateObject("BowlerCamera");
  bowler->SetTag(Tags::secondaryCamera);
  bowler->SetEulerAngles({10.0f, 170.0f, 0.0f});
  auto* camera = bowler->AddComponent<engine::Camera>();
  camera->fieldOfView = 60.0f;
  bowler->AddComponent<FixCameraView>();
  auto* board = t->CreateObject("Board");
  board->AddComponent<LookAtCamera>();
  t.Frames(1);
  EXPECT_FLOAT_EQ(camera->fieldOfView, 40.0f);
  // A quaternion and its negative describe the same rotation, so equal rotations give a dot
  // product of 1 or -1. Hence the absolute value.
  EXPECT_NEAR(std::abs(glm::dot(board->rotation(), bowler->rotation())), 1.0f, 1e-5f);
}

TEST(SceneHelpers, StarBurstTurnsFiftyDegreesASecondAboutItsOwnZ) {
  testing_support::TestEngine t;
  auto* star = t->CreateObject("Star");
  // A quarter turn about y separates the star's own z from the world's. A spin about the world
  // axis would swing `forward()` away and fail the first check below.
  star->SetEulerAngles({0.0f, 90.0f, 0.0f});
  star->AddComponent<StarBurstTurner>();
  t.Frames(1);
  // Both directions are taken after the first frame, so whatever that frame turned is left out of
  // the measured angle.
  const glm::vec3 axis = star->forward();
  const glm::vec3 up = star->up();
  t.Frames(30, 0.02f);  // 0.6 s
  EXPECT_LT(glm::distance(star->forward(), axis), 1e-4f) << "turns about its own z only";
  // At 50 degrees a second, 30 frames of 0.02 s give 30 degrees. Up is perpendicular to the
  // turning axis, so the angle between old and new up is the whole turn. The clamp keeps rounding
  // from pushing the dot product past 1, where `acos` returns NaN.
  EXPECT_NEAR(glm::degrees(std::acos(glm::clamp(glm::dot(star->up(), up), -1.0f, 1.0f))), 30.0f, 0.05f);
}

TEST(SceneHelpers, CheckLightSourceMakesTheAlleyLightOnlyWhenMissing) {
  for (bool present : {false, true}) {
    testing_support::TestEngine t;
    if (present) t->CreateObject("AlleyLight")->AddComponent<engine::Light>();
    int made = 0;
    // The callback stands in for the light template and counts its uses. It names its object
    // differently, so finding "AlleyLight" afterwards shows that the component provides that name.
    // No frame runs before the checks, so the work must happen as the component is added.
    t->CreateObject("Alley")->AddComponent<CheckLightSource>([&made](engine::Engine& e) {
      ++made;
      auto* light = e.CreateObject("Light from template");
      light->AddComponent<engine::Light>();
      return light;
    });
    EXPECT_EQ(made, present ? 0 : 1);
    EXPECT_NE(t->Find("AlleyLight"), nullptr);
  }
}

TEST(SceneHelpers, GarbageCollectManagerReleasesUnheldTexturesEveryThirtyFrames) {
  testing_support::TestEngine t;
  auto& cache = t->System<engine::TextureCache>();
  auto* manager = t->CreateObject("GC")->AddComponent<GarbageCollectManager>();
  // This handle must live to the end of the test, since it is what keeps the texture from being
  // released.
  auto held = cache.Load("Pins/pin");
  cache.Load("BallSkins/ball03");  // nothing keeps this one
  std::vector<long> collectedOn;
  int before = 0;
  // With a frame count starting at 0, frames 1 to 95 contain three multiples of 30: 30, 60 and 90.
  // Comparing the counter after every frame tells on which one a collection ran.
  for (int i = 0; i < 95; ++i) {
    t.Frames(1);
    if (manager->collections() != before) collectedOn.push_back(t->time.frameCount);
    before = manager->collections();
  }
  ASSERT_EQ(collectedOn.size(), 3u);
  EXPECT_EQ(collectedOn[1] - collectedOn[0], 30);
  EXPECT_EQ(collectedOn[2] - collectedOn[1], 30);
  EXPECT_EQ(collectedOn[0] % 30, 0);
  EXPECT_TRUE(cache.IsCached("Pins/pin"));
  EXPECT_FALSE(cache.IsCached("BallSkins/ball03"));
  // Later collections find nothing more to release, so the total stays at one.
  EXPECT_EQ(manager->releasedSoFar(), 1);
}

TEST(DebugUI, KeepsTheLastFiveLogLinesWithTheirTypes) {
  testing_support::TestEngine t;
  t->CreateObject("Camera")->AddComponent<engine::Camera>();
  auto* ui = t->CreateObject("DebugUI")->AddComponent<DebugUI>();
  // A build with the log display switched off must collect nothing, and the remaining checks do
  // not apply to it.
  if (!DebugUI::kEnabledInBuild) {
    t->log.Info("hidden");
    EXPECT_TRUE(ui->myLog().empty());
    return;
  }
  for (int i = 1; i <= 7; ++i) t->log.Info("line " + std::to_string(i));
  t->log.Warning("careful");
  ASSERT_EQ(ui->myLogQueue().size(), 5u);
  EXPECT_EQ(ui->myLog(), "\n [Log] : line 4\n [Log] : line 5\n [Log] : line 6\n [Log] : line 7\n [Warning] : careful");
  t.Frames(1);
  EXPECT_NE(ui->gameObject().GetComponent<engine::TextMesh>()->text().find("careful"), std::string::npos);
  // Once disabled, the component must ignore new messages at once; no frame runs in between.
  ui->SetEnabled(false);
  t->log.Info("after");
  EXPECT_EQ(ui->myLog().find("after"), std::string::npos);
}

TEST(DebugUI, WordWrapBreaksAtSpacesAndCutsLongWords) {
  struct Case { const char* text; size_t width; const char* wrapped; };
  // The width counts characters per line, and the space at a break is dropped: "one two" is
  // exactly 7 and fits. Newlines already in the text stay. A word longer than the width is cut
  // into full pieces, so ten letters at width 4 become 4, 4 and 2.
  const Case cases[] = {
      {"one two three", 7, "one two\nthree"},
      {"\n [Log] : abc", 20, "\n [Log] : abc"},
      {"abcdefghij", 4, "abcd\nefgh\nij"},
      {"a bb ccc dddd", 4, "a bb\nccc\ndddd"},
  };
  for (const Case& c : cases) EXPECT_EQ(DebugUI::WordWrap(c.text, c.width), c.wrapped) << c.text;
}
