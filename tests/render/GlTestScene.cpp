/*
 * Opens a window, by default on SDL's offscreen driver, and sizes the test engine's renderer to
 * it. Without a window or an active renderer the pointer ends up null, and Frame() still steps the
 * engine but returns an empty image.
 */
#include "render/GlTestScene.h"

#include <cstdlib>

namespace render_test {

GlTestScene::GlTestScene(int width, int height) {
  // Tests never need a display.
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  engine::WindowOptions options;
  options.width = width;
  options.height = height;
  options.vsync = false;
  window = engine::Window::Open(options, error);
  t->screen.width = width;
  t->screen.height = height;
  if (!window) return;
  renderer = &t->System<engine::Renderer>();
  const glm::ivec2 d = window->drawableSize();
  renderer->SetDrawableSize(d.x, d.y);
  renderer->SetScreenViewport(0, 0, d.x, d.y);
  if (!renderer->active()) renderer = nullptr;
}

engine::Image GlTestScene::Frame() {
  t.Frames(1);
  return renderer ? renderer->ReadPixels() : engine::Image{};
}

// The weights add up to 1, so white gives 255.
float Luminance(glm::u8vec4 c) { return 0.2126f * float(c.r) + 0.7152f * float(c.g) + 0.0722f * float(c.b); }

}  // namespace render_test
