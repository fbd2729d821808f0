#pragma once
// An offscreen GL context with a renderer over a test engine. Tests that draw
// skip (with the reason) only when no context can be made at all.
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/platform/Window.h"
#include "engine/render/Image.h"
#include "engine/render/Renderer.h"
#include "support/TestEngine.h"

namespace render_test {

class GlTestScene {
 public:
  explicit GlTestScene(int width = 540, int height = 960);

  bool ok() const { return renderer != nullptr; }
  engine::Engine& operator*() { return *t; }
  engine::Engine* operator->() { return &*t; }
  // One frame, then what it left on screen.
  engine::Image Frame();

  std::string error;
  std::unique_ptr<engine::Window> window;  // declared first: outlives the engine
  testing_support::TestEngine t;
  engine::Renderer* renderer = nullptr;
};

float Luminance(glm::u8vec4 c);

}  // namespace render_test

#define REQUIRE_GL(scene) \
  if (!(scene).ok()) GTEST_SKIP() << "no OpenGL ES context could be created: " << (scene).error
