// Screen cameras smooth their edges offscreen too, where the window framebuffer
// has no samples: by multisampling, or on a software rasteriser by a filter
// over the finished picture.
#include <gtest/gtest.h>

#include <set>

#include <string>

#include "engine/render/Camera.h"
#include "engine/render/GL.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilders.h"
#include "engine/render/MeshRenderer.h"
#include "render/GlTestScene.h"

using namespace engine;

namespace {

using Smoothing = Renderer::Smoothing;

// Grey levels over the rows crossing a white quad tilted on black.
std::set<int> EdgeLevels(Smoothing smoothing, int samples = 4) {
  render_test::GlTestScene scene(96, 96);
  if (!scene.ok()) return {};
  auto& e = *scene;
  if (smoothing == Smoothing::Multisample) scene.renderer->SetScreenSamples(samples);
  else scene.renderer->SetScreenSmoothing(smoothing);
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
  const auto smooth = EdgeLevels(Smoothing::Multisample, 4);
  const auto hard = EdgeLevels(Smoothing::Multisample, 0);
  // Black, white and the coverage steps of four samples in between.
  EXPECT_GE(smooth.size(), 4u);
  EXPECT_TRUE(smooth.count(0) && smooth.count(255));
  EXPECT_EQ(hard, (std::set<int>{0, 255}));
}

TEST(EdgeFilter, SoftensTiltedEdgesAndLeavesFlatAreasAsTheyWere) {
  const auto filtered = EdgeLevels(Smoothing::EdgeFilter);
  if (filtered.empty()) GTEST_SKIP() << "no OpenGL ES context";
  EXPECT_GE(filtered.size(), 4u) << "in-between shades on the edge";
  EXPECT_TRUE(filtered.count(0) && filtered.count(255)) << "black and white away from it";
  EXPECT_EQ(EdgeLevels(Smoothing::Off), (std::set<int>{0, 255}));
}

TEST(EdgeFilter, IsWhatASoftwareRasteriserSmoothsWith) {
  render_test::GlTestScene scene(32, 32);
  REQUIRE_GL(scene);
  const std::string name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  const bool software = name.find("llvmpipe") != std::string::npos || name.find("softpipe") != std::string::npos;
  EXPECT_EQ(scene.renderer->screenSmoothing(), software ? Smoothing::EdgeFilter : Smoothing::Multisample) << name;
}
