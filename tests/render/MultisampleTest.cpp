// Screen cameras smooth their edges offscreen too, where the window framebuffer has no samples.
#include <gtest/gtest.h>

#include <set>

#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilders.h"
#include "engine/render/MeshRenderer.h"
#include "render/GlTestScene.h"

using namespace engine;

namespace {

// Grey levels along one row crossing a white quad tilted on black.
std::set<int> EdgeLevels(int samples) {
  render_test::GlTestScene scene(96, 96);
  if (!scene.ok()) return {};
  auto& e = *scene;
  scene.renderer->SetScreenSamples(samples);
  auto* cam = e.CreateObject("Camera");
  cam->SetPosition({0, 0, -10});
  cam->LookAt({0, 0, 0});
  cam->AddComponent<Camera>()->backgroundColor = {0, 0, 0, 1};
  auto white = std::make_shared<Material>(Shader::Unlit());
  auto* quad = e.CreateObject("Quad");
  quad->SetEulerAngles({0, 0, 27});
  quad->AddComponent<MeshRenderer>(MakeQuad(4, 4), white);
  const Image image = scene.Frame();
  std::set<int> levels;
  for (int y = 20; y < 76; ++y)
    for (int x = 0; x < image.width; ++x) levels.insert(image.Pixel(x, y).r);
  return levels;
}

}  // namespace

TEST(Multisample, TiltedEdgesGetInBetweenShadesOnlyWithSamples) {
  const auto smooth = EdgeLevels(4);
  const auto hard = EdgeLevels(0);
  // Black, white and the coverage steps of four samples in between.
  EXPECT_GE(smooth.size(), 4u);
  EXPECT_TRUE(smooth.count(0) && smooth.count(255));
  EXPECT_EQ(hard, (std::set<int>{0, 255}));
}
