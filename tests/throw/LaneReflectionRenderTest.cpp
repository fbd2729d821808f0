// The real lane drawn offscreen: the polished floor mirrors the rack, shows
// nothing of what lies under it, and once the guard gives the mirror up the
// bare boards are still there.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilders.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/MirrorReflection.h"
#include "game/alleys/AlleySelection.h"
#include "game/common/PreferenceKeys.h"
#include "game/match/CameraController.h"
#include "game/scenes/LaneBuilder.h"
#include "game/scenes/MainScene.h"
#include "game/throw/AlleyPerformance.h"
#include "game/throw/ForcedFrameRate.h"
#include "game/throw/PinGeometry.h"
#include "render/GlTestScene.h"

using render_test::Luminance;

namespace {

void SaveForLooking(const engine::Image& image, const char* name) {
  if (const char* dir = std::getenv("PINDRAKE_SCREENSHOT_DIR")) {
    std::string error;
    image.SavePng(std::string(dir) + "/" + name, error);
  }
}

struct LaneView {
  explicit LaneView(bool pinEnd) {
    if (!scene.ok()) return;
    scene->RegisterScene("lane", [this](engine::Engine& e) { lane = Pindrake::BuildLane(e); });
    scene->LoadSceneImmediately("lane");
    scene.t.Frames(1);
    // Hold the chosen view: the rig would switch back to the bowler's.
    lane.pinCamera->GetComponent<Pindrake::CameraController>()->SetEnabled(false);
    lane.pinCamera->GetComponent<engine::Camera>()->SetEnabled(pinEnd);
    lane.bowlerCamera->GetComponent<engine::Camera>()->SetEnabled(!pinEnd);
    camera = (pinEnd ? lane.pinCamera : lane.bowlerCamera)->GetComponent<engine::Camera>();
    mirror = lane.floor->GetComponent<engine::MirrorReflection>();
  }
  float LuminanceAround(const engine::Image& image, const glm::vec3& world) const {
    const glm::vec3 s = camera->WorldToScreenPoint(world);
    float sum = 0.0f;
    for (int dy = -2; dy <= 2; ++dy)
      for (int dx = -2; dx <= 2; ++dx) sum += Luminance(image.Pixel(int(s.x) + dx, int(s.y) + dy));
    return sum / 25.0f;
  }

  render_test::GlTestScene scene{270, 480};
  Pindrake::LaneObjects lane;
  engine::Camera* camera = nullptr;
  engine::MirrorReflection* mirror = nullptr;
};

// The bowler's view of the game scene, scoreboards and all, in one theme.
struct ThemedGameView {
  explicit ThemedGameView(int theme) {
    if (!scene.ok()) return;
    scene->prefs.SetInt(Pindrake::PreferenceKeys::alleyInUse, theme);
    scene->RegisterScene("main", [this](engine::Engine& e) {
      lane = Pindrake::BuildLane(e);
      Pindrake::BuildMatchObjects(e);
    });
    scene->LoadSceneImmediately("main");
    scene.t.Frames(1);
    camera = lane.bowlerCamera->GetComponent<engine::Camera>();
    floor = lane.floor->GetComponent<engine::MeshRenderer>();
  }
  render_test::GlTestScene scene{270, 480};
  Pindrake::LaneObjects lane;
  engine::Camera* camera = nullptr;
  engine::MeshRenderer* floor = nullptr;
};

// Maple and its sheen are always redder than green; a tint of the box is not.
bool GreenTinted(glm::u8vec4 c) { return int(c.g) > int(c.r) + 12; }

}  // namespace

TEST(LaneReflectionRender, ThePinsStandOnTheirMirrorImageAndNothingUnderTheLaneShows) {
  LaneView view(true);
  REQUIRE_GL(view.scene);
  // Bright green under the boards in front of the rack: only a mirror
  // drawing what lies below its plane would show it.
  const glm::vec3 head = view.lane.pins[0]->position();
  auto* under = view.scene->CreateObject("UnderTheDeck");
  under->SetPosition(head + glm::vec3(0.0f, -4.0f, 25.0f));
  auto green = std::make_shared<engine::Material>(engine::Shader::Unlit());
  green->color = {0, 1, 0, 1};
  under->AddComponent<engine::MeshRenderer>(engine::MakeBox({20, 4, 10}), green);

  const engine::Image mirrored = view.scene.Frame();
  SaveForLooking(mirrored, "lane-rack-mirrored.png");
  view.mirror->SetEnabled(false);
  const engine::Image plain = view.scene.Frame();
  SaveForLooking(plain, "lane-rack-unmirrored.png");

  // Below the head pin its white belly shows upside down (right under its
  // foot the contact shadow darkens image and wood alike).
  const glm::vec3 underHead = head + glm::vec3(0.0f, -Pindrake::kPinHeight * 0.3f, 0.0f);
  const float gain = view.LuminanceAround(mirrored, underHead) - view.LuminanceAround(plain, underHead);
  // Near the camera the lane mirrors the dark hood over the pin end.
  const glm::vec3 nearLane = head + glm::vec3(0.0f, 0.0f, 70.0f);
  const float nearGain = view.LuminanceAround(mirrored, nearLane) - view.LuminanceAround(plain, nearLane);
  EXPECT_GT(gain, 15.0f);
  EXPECT_GT(gain, nearGain + 10.0f) << "the brightening is the pin's image, not a lighter floor";
  int greens = 0;
  for (int y = 0; y < mirrored.height; ++y)
    for (int x = 0; x < mirrored.width; ++x) greens += GreenTinted(mirrored.Pixel(x, y));
  EXPECT_EQ(greens, 0);
}

TEST(LaneReflectionRender, FadedOutTheBareBoardsAreStillDrawn) {
  LaneView view(false);
  REQUIRE_GL(view.scene);
  view.scene->System<Pindrake::ForcedFrameRate>().readings = {20};
  auto* floor = view.lane.floor->GetComponent<engine::MeshRenderer>();
  floor->sharedMaterial->SetFloat("_ReflectionAlpha", 0.0f);  // a short fade
  const glm::vec3 lanePoint(12.0f, 0.0f, -150.0f);  // beside the aim line
  const engine::Image before = view.scene.Frame();
  ASSERT_TRUE(view.scene.t.RunUntil([&] { return !floor->enabled(); }, 4.0f));
  EXPECT_FALSE(view.mirror->enabled());
  const engine::Image after = view.scene.Frame();
  SaveForLooking(after, "lane-faded-out.png");
  const glm::vec3 s = view.camera->WorldToScreenPoint(lanePoint);
  const glm::u8vec4 wood = after.Pixel(int(s.x), int(s.y));
  EXPECT_GT(wood.r, 150) << "the maple boards";
  EXPECT_GT(int(wood.r), int(wood.b) + 40);
  EXPECT_NEAR(Luminance(wood), Luminance(before.Pixel(int(s.x), int(s.y))), 40.0f) << "the same lane, less its gloss";
}

// The mirror shows what stands on the lane. Where no pin or ball is mirrored
// the boards keep their colour in every theme: no haze from bright walls or
// sky, no ghost of the scoreboard near the foul line.
TEST(LaneReflectionRender, EveryThemesLaneKeepsItsOwnColourWhereNothingIsMirrored) {
  // Beside the aim line, from the foul line to the arrows and on, short of the
  // rack's image (seen this low it reaches some 200 units towards the bowler).
  std::vector<glm::vec3> points;
  for (float z : {-20.0f, -60.0f, -120.0f, -200.0f, -300.0f, -400.0f})
    for (float x : {-20.0f, -12.0f, -5.0f, 5.0f, 12.0f, 20.0f}) points.push_back({x, 0.0f, z});
  constexpr int kMostChange = 12;  // levels of 255, on any channel
  for (int theme = 0; theme < Pindrake::AlleySelection::kThemeCount; ++theme) {
    SCOPED_TRACE("theme " + std::to_string(theme));
    ThemedGameView view(theme);
    REQUIRE_GL(view.scene);
    const engine::Image mirrored = view.scene.Frame();
    SaveForLooking(mirrored, ("lane-theme" + std::to_string(theme) + "-mirrored.png").c_str());
    view.floor->sharedMaterial->SetFloat("_ReflectionAlpha", 0.0f);
    const engine::Image unreflected = view.scene.Frame();
    int worst = 0;
    glm::vec3 worstAt(0.0f);
    for (const glm::vec3& p : points) {
      const glm::vec3 s = view.camera->WorldToScreenPoint(p);
      const glm::ivec4 a(mirrored.Pixel(int(s.x), int(s.y))), b(unreflected.Pixel(int(s.x), int(s.y)));
      const int change = std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
      if (change > worst) worst = change, worstAt = p;
    }
    EXPECT_LE(worst, kMostChange) << "at x " << worstAt.x << ", z " << worstAt.z;
  }
}
