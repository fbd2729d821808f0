#include "engine/platform/Window.h"

#include <SDL2/SDL.h>

#include <string_view>

#if defined(__SANITIZE_ADDRESS__)
#include <dlfcn.h>
#include <link.h>

#include <vector>
#endif

namespace engine {

namespace {

#if defined(__SANITIZE_ADDRESS__)
// The GL driver leaks a little by design and is unloaded with the context.
// Keeping every library mapped until exit lets leak reports name it, so the
// tests' suppressions can match.
void KeepLibrariesLoaded() {
  std::vector<std::string> names;
  dl_iterate_phdr(
      [](dl_phdr_info* info, size_t, void* out) {
        if (info->dlpi_name && *info->dlpi_name) static_cast<std::vector<std::string>*>(out)->push_back(info->dlpi_name);
        return 0;
      },
      &names);
  // Outside the walk: dlopen takes the loader's lock.
  for (auto& name : names) dlopen(name.c_str(), RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
}
#else
void KeepLibrariesLoaded() {}
#endif

}  // namespace

std::unique_ptr<Window> Window::Open(const WindowOptions& options, std::string& error) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    error = std::string("cannot start the video system: ") + SDL_GetError();
    return nullptr;
  }
  std::unique_ptr<Window> w(new Window());
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
  if (options.resizable) flags |= SDL_WINDOW_RESIZABLE;
  if (options.fullScreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  // Try with multisampling first, then without. Offscreen surfaces take
  // samples but draw aliased, and a multisampled surface cannot take the
  // renderer's own resolved picture: they go without.
  const std::string_view driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
  const bool offscreen = driver == "offscreen" || driver == "dummy";
  for (int samples : {offscreen ? 0 : options.samples, 0}) {
    SDL_GL_ResetAttributes();
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, samples > 0 ? 1 : 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, samples > 0 ? samples : 0);
    w->_window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                                  options.height, flags);
    if (w->_window) w->_context = SDL_GL_CreateContext(w->_window);
    if (w->_context) break;
    error = std::string("cannot create an OpenGL ES 3.0 context: ") + SDL_GetError();
    if (w->_window) SDL_DestroyWindow(w->_window);
    w->_window = nullptr;
    if (samples == 0) break;
  }
  if (!w->_context) {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return nullptr;
  }
  error.clear();
  w->_windowedSize = {options.width, options.height};
  KeepLibrariesLoaded();
  SDL_GL_MakeCurrent(w->_window, w->_context);
  SDL_GL_GetAttribute(SDL_GL_MULTISAMPLESAMPLES, &w->_samples);
  // Adaptive vsync where offered, else plain vsync.
  if (options.vsync && SDL_GL_SetSwapInterval(-1) != 0) SDL_GL_SetSwapInterval(1);
  if (!options.vsync) SDL_GL_SetSwapInterval(0);
  return w;
}

Window::~Window() {
  if (_context) SDL_GL_DeleteContext(_context);
  if (_window) SDL_DestroyWindow(_window);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

glm::ivec2 Window::size() const {
  int w = 0, h = 0;
  SDL_GetWindowSize(_window, &w, &h);
  return {w, h};
}

glm::ivec2 Window::drawableSize() const {
  int w = 0, h = 0;
  SDL_GL_GetDrawableSize(_window, &w, &h);
  return {w, h};
}

bool Window::offscreen() const {
  const char* driver = SDL_GetCurrentVideoDriver();
  const std::string_view d = driver ? driver : "";
  return d == "offscreen" || d == "dummy";
}

void Window::SetFullScreen(bool on) {
  if (on == fullScreen()) return;
  if (on) _windowedSize = size();
  SDL_SetWindowFullscreen(_window, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
  // Without a window manager to restore it the window would keep the desktop's size.
  if (!on) SDL_SetWindowSize(_window, _windowedSize.x, _windowedSize.y);
}

glm::ivec2 Window::windowedSize() const { return fullScreen() ? _windowedSize : size(); }

bool Window::fullScreen() const { return (SDL_GetWindowFlags(_window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0; }

void Window::Swap() { SDL_GL_SwapWindow(_window); }

}  // namespace engine
