/*
 * Opens a window, switches it to full screen and back, and checks that the windowed size stays as
 * requested throughout.
 */
#include <gtest/gtest.h>

#include "engine/platform/Window.h"

TEST(Window, FullScreenAndBackKeepsTheWindowedSize) {
  engine::WindowOptions options;
  options.width = 300;
  options.height = 500;
  std::string error;
  auto window = engine::Window::Open(options, error);
  ASSERT_NE(window, nullptr) << error;
  EXPECT_FALSE(window->fullScreen());
  window->SetFullScreen(true);
  // The switch may not take effect, so the window's actual state decides.
  if (!window->fullScreen()) GTEST_SKIP() << "this video driver has no full screen";
  EXPECT_EQ(window->windowedSize(), glm::ivec2(300, 500));
  window->SetFullScreen(false);
  EXPECT_FALSE(window->fullScreen());
  EXPECT_EQ(window->windowedSize(), glm::ivec2(300, 500));
}
