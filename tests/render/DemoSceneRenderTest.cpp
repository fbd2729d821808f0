// The render-demo scene drawn offscreen and checked pixel by pixel.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>

#include "render/GlTestScene.h"
#include "support/TestEngine.h"

// The app is an executable, not a library: its scene source builds into this test.
#include "app/RenderDemoScene.cpp"

using namespace engine;
using render_test::Luminance;

namespace {

// Screen pixel of a world point under the scene's camera.
glm::u8vec4 PixelAt(const Image& image, const Camera& camera, const glm::vec3& world) {
  const glm::vec3 s = camera.WorldToScreenPoint(world);
  return image.Pixel(int(s.x), int(s.y));
}

}  // namespace

TEST(DemoSceneRender, PinsAndBallAreLitFromTheBowlersLeft) {
  render_test::GlTestScene scene;
  REQUIRE_GL(scene);
  const auto objects = app::BuildRenderDemoScene(*scene);
  const Image image = scene.Frame();
  ASSERT_EQ(image.width, 540);
  ASSERT_EQ(image.height, 960);
  const auto& camera = *objects.camera->GetComponent<Camera>();

  // Not blank: the floor, the ball and the background differ.
  std::set<uint32_t> colours;
  for (int y = 0; y < image.height; y += 7)
    for (int x = 0; x < image.width; x += 7) {
      const auto c = image.Pixel(x, y);
      colours.insert(uint32_t(c.r) << 16 | uint32_t(c.g) << 8 | c.b);
    }
  EXPECT_GT(colours.size(), 200u);
  const auto floor = PixelAt(image, camera, {0.0f, 0.0f, -300.0f});
  EXPECT_GT(floor.r, floor.b + 40) << "the boards are wood coloured";

  // The light comes from +x (the bowler's left), so the +x flank of each body
  // is brighter than its -x flank.
  const glm::vec3 pin = objects.pins[0]->position();
  const float flank = 0.55f * 2.755f;
  const auto litPin = PixelAt(image, camera, pin + glm::vec3(flank, 5.2f, 0.0f));
  const auto shadedPin = PixelAt(image, camera, pin + glm::vec3(-flank, 5.2f, 0.0f));
  EXPECT_GT(Luminance(litPin), Luminance(shadedPin) + 30.0f);
  EXPECT_GT(Luminance(shadedPin), Luminance(camera.backgroundColor * 255.0f) + 20.0f) << "the shaded side is still a pin";

  const glm::vec3 ball = objects.ball->position();
  const float r = app::demo::kBallRadius;
  // Points inside the ball: the pixel shows its front surface there.
  const auto litBall = PixelAt(image, camera, ball + glm::vec3(0.6f * r, 0.3f * r, 0.0f));
  const auto shadedBall = PixelAt(image, camera, ball + glm::vec3(-0.6f * r, 0.3f * r, 0.0f));
  EXPECT_GT(Luminance(litBall), Luminance(shadedBall) + 20.0f);
  // +x is on the left of the screen for a camera looking down -z.
  EXPECT_LT(camera.WorldToScreenPoint(ball + glm::vec3(r, 0, 0)).x, camera.WorldToScreenPoint(ball).x);
}

TEST(DemoSceneRender, PinProfileMatchesThePinFigures) {
  const auto profile = app::PinProfile();
  auto radiusAt = [&](float h) {
    for (size_t i = 1; i < profile.size(); ++i)
      if (profile[i].y >= h) {
        const float t = (h - profile[i - 1].y) / std::max(profile[i].y - profile[i - 1].y, 1e-6f);
        return glm::mix(profile[i - 1].x, profile[i].x, t);
      }
    return 0.0f;
  };
  EXPECT_NEAR(profile.back().y, 17.35f, 1e-3f);
  EXPECT_FLOAT_EQ(profile.back().x, 0.0f);
  EXPECT_NEAR(radiusAt(0.0f) * 2, 2.35f, 0.01f);
  EXPECT_NEAR(radiusAt(5.2f) * 2, 5.51f, 0.02f);
  EXPECT_NEAR(radiusAt(11.6f) * 2, 2.06f, 0.02f);
  EXPECT_NEAR(radiusAt(15.6f) * 2, 2.95f, 0.02f);
  float widest = 0.0f, widestAt = 0.0f;
  for (auto& p : profile)
    if (p.x > widest) widest = p.x, widestAt = p.y;
  EXPECT_NEAR(widestAt, 5.2f, 0.3f) << "the belly is the widest part";

  // The rack: a triangle 13.88 apart, rows 12.02 apart, +x on the bowler's left.
  const auto spots = app::PinSpots();
  EXPECT_LT(spots[0].z, -700.0f);
  EXPECT_GT(spots[1].x, spots[2].x) << "pin 2 stands left of pin 3";
  EXPECT_NEAR(glm::distance(spots[0], spots[1]), 13.88f, 0.01f);
  EXPECT_NEAR(spots[0].z - spots[1].z, 12.02f, 1e-3f);
  EXPECT_NEAR(spots[6].x - spots[9].x, 3 * 13.88f, 1e-3f) << "7 at the back left, 10 at the back right";
}

TEST(DemoSceneRender, ScreenshotFromTheCommandLine) {
  const auto dir = testing_support::MakeTempDir("pindrake-shot");
  const auto file = dir / "demo.png";
  const std::string command = std::string("SDL_VIDEODRIVER=offscreen '") + PINDRAKE_BINARY +
                              "' --headless --scene render-demo --frames 2 --size 270x480 --prefs '" + dir.string() +
                              "' --screenshot '" + file.string() + "' 2>" + (dir / "err.txt").string();
  const int rc = std::system(command.c_str());
  auto image = Image::LoadPng(file.string());
  if (rc != 0 && !image) {
    std::ifstream err(dir / "err.txt");
    const std::string why{std::istreambuf_iterator<char>(err), {}};
    if (why.find("OpenGL ES") != std::string::npos) GTEST_SKIP() << why;
  }
  ASSERT_EQ(rc, 0);
  ASSERT_TRUE(image);
  EXPECT_EQ(image->width, 270);
  EXPECT_EQ(image->height, 480);
  // The ball sits at the bottom centre, the dark background at the top.
  EXPECT_GT(image->Pixel(135, 85).b, image->Pixel(135, 85).r + 20) << "the blue ball";
  EXPECT_LT(Luminance(image->Pixel(135, 470)), 40.0f);
  std::filesystem::remove_all(dir);
}
