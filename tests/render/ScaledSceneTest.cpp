// What a slow machine gives up: the smoothing, then the 3D picture's
// resolution; the picture still fills the window and the 2D pages stay sharp.
#include <gtest/gtest.h>

#include <set>

#include "engine/render/Camera.h"
#include "engine/render/GL.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilders.h"
#include "engine/render/MeshRenderer.h"
#include "render/GlTestScene.h"

using namespace engine;

namespace {

constexpr int kWidth = 120, kHeight = 200;
constexpr int kOverlayColumn = 37;  // a one-pixel red line the 2D pass draws

struct Drawn {
  Image image;
  glm::ivec2 sceneSize{0};
};

// A white quad tilted on black, under an overlay that draws one red column.
Drawn Draw(float sceneScale, bool smoothingAllowed) {
  render_test::GlTestScene scene(kWidth, kHeight);
  if (!scene.ok()) return {};
  auto& e = *scene;
  scene.renderer->SetScreenSmoothing(Renderer::Smoothing::EdgeFilter);
  scene.renderer->SetSmoothingAllowed(smoothingAllowed);
  scene.renderer->SetSceneScale(sceneScale);
  auto* cam = e.CreateObject("Camera");
  cam->SetPosition({0, 0, -10});
  cam->LookAt({0, 0, 0});
  cam->AddComponent<Camera>()->backgroundColor = {0, 0, 0, 1};
  auto* quad = e.CreateObject("Quad");
  quad->SetEulerAngles({0, 0, 27});
  quad->AddComponent<MeshRenderer>(MakeQuad(4, 4), std::make_shared<Material>(Shader::Unlit()));
  scene.renderer->AddOverlayPass([] {
    glEnable(GL_SCISSOR_TEST);
    glScissor(kOverlayColumn, 0, 1, kHeight);
    glClearColor(1, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glDisable(GL_SCISSOR_TEST);
  });
  Drawn drawn;
  drawn.image = scene.Frame();
  drawn.sceneSize = scene.renderer->sceneSizeLastFrame();
  return drawn;
}

int BrightPixels(const Image& image) {
  int n = 0;
  for (int y = 0; y < image.height; ++y)
    for (int x = 0; x < image.width; ++x)
      if (x != kOverlayColumn && image.Pixel(x, y).g > 127) ++n;
  return n;
}

}  // namespace

TEST(ScaledScene, TheSceneDrawsSmallerYetFillsTheWindowUnderSharpPages) {
  const Drawn full = Draw(1.0f, false), scaled = Draw(0.6f, false);
  if (full.image.rgba.empty()) GTEST_SKIP() << "no OpenGL ES context";
  EXPECT_EQ(full.sceneSize, glm::ivec2(kWidth, kHeight));
  EXPECT_EQ(scaled.sceneSize, glm::ivec2(72, 120));
  // The quad covers the same share of the window, stretched back over all of it.
  const int fullArea = BrightPixels(full.image), scaledArea = BrightPixels(scaled.image);
  EXPECT_GT(fullArea, 1000);
  EXPECT_NEAR(double(scaledArea), double(fullArea), 0.08 * fullArea);
  // The 2D pass draws at full size after: its one-pixel line stays one pixel wide.
  for (int y = 0; y < kHeight; y += 17) {
    const glm::u8vec4 red(255, 0, 0, 255);
    EXPECT_EQ(scaled.image.Pixel(kOverlayColumn, y), red) << y;
    EXPECT_NE(scaled.image.Pixel(kOverlayColumn + 1, y), red) << y;
    EXPECT_NE(scaled.image.Pixel(kOverlayColumn - 1, y), red) << y;
  }
  // Never below the smallest scale.
  EXPECT_EQ(Draw(0.1f, false).sceneSize, glm::ivec2(72, 120));
}

TEST(ScaledScene, SmoothingGivenUpLeavesHardEdges) {
  auto levels = [](bool allowed) {
    const Drawn d = Draw(1.0f, allowed);
    std::set<int> seen;
    for (int y = 40; y < 160; ++y)
      for (int x = 0; x < kWidth; ++x)
        if (x != kOverlayColumn) seen.insert(d.image.Pixel(x, y).g);
    return seen;
  };
  const auto smoothed = levels(true);
  if (smoothed.empty()) GTEST_SKIP() << "no OpenGL ES context";
  EXPECT_GE(smoothed.size(), 4u);
  EXPECT_EQ(levels(false), (std::set<int>{0, 255}));
}
