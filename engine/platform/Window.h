#pragma once
#include <memory>
#include <string>

#include <glm/glm.hpp>

struct SDL_Window;

namespace engine {

struct WindowOptions {
  std::string title = "Pindrake";
  int width = 540;
  int height = 960;
  bool resizable = true;
  bool vsync = true;
  int samples = 4;  // multisampling, dropped when the context refuses it
  bool fullScreen = false;  // on the whole desktop
};

// An SDL window with an OpenGL ES 3.0 context, current on this thread while
// the window lives. With SDL_VIDEODRIVER=offscreen it has no display at all.
class Window {
 public:
  // Null with `error` set when SDL, the window or the context cannot be had.
  static std::unique_ptr<Window> Open(const WindowOptions& options, std::string& error);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  SDL_Window* handle() const { return _window; }
  glm::ivec2 size() const;          // in window points
  glm::ivec2 drawableSize() const;  // in pixels (high-DPI screens have more)
  int samples() const { return _samples; }
  // No display to show it on: offscreen or dummy video driver.
  bool offscreen() const;
  // Full screen on the desktop's own resolution, or back to the window at
  // the size it had before.
  void SetFullScreen(bool on);
  bool fullScreen() const;
  // The size in points the window has, or goes back to, out of full screen.
  glm::ivec2 windowedSize() const;
  void Swap();

 private:
  Window() = default;
  SDL_Window* _window = nullptr;
  void* _context = nullptr;
  int _samples = 0;
  glm::ivec2 _windowedSize{0};
};

}  // namespace engine
