#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <array>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include <glm/glm.hpp>

#include "engine/EngineSystem.h"
#include "engine/render/DrawnTransforms.h"
#include "engine/render/EdgeFilterTarget.h"
#include "engine/render/ScaledSceneTarget.h"
#include "engine/render/GpuDevice.h"
#include "engine/render/Image.h"
#include "engine/render/MultisampleTarget.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"

namespace engine {

class Engine;
class Camera;
class Material;
class MeshRenderer;
class Light;

// Draws the scene with OpenGL ES 3.0 into the current GL context: every enabled
// camera by depth (opaque objects, then transparent ones back to front), then
// the overlay passes. Create it only once a context is current; without one it
// logs an error and stays idle.
class Renderer : public EngineSystem {
 public:
  explicit Renderer(Engine& engine);
  ~Renderer() override;

  bool active() const { return IsAlive(_device); }
  const GpuDeviceRef& device() const { return _device; }

  void Render() override;
  // Draws one camera now (pre-render hooks, will-render hooks, then the objects).
  void RenderCamera(Camera& camera);

  // Drawn last each frame over the whole screen viewport, depth test off,
  // alpha blending on (the 2D stage draws here).
  int AddOverlayPass(std::function<void()> pass);
  void RemoveOverlayPass(int handle);

  // The window's drawable size and the part of it the game shows (letterbox).
  void SetDrawableSize(int width, int height);
  void SetScreenViewport(int x, int y, int width, int height);
  glm::ivec4 screenViewport() const { return _viewport; }

  // What the last frame left in the screen viewport, or in a render texture.
  Image ReadPixels() const;
  Image ReadPixels(RenderTexture& texture) const;

  // Frees every GPU object it made and stops drawing; call before the context goes.
  void ReleaseGpu();

  // How the cameras that draw to the screen smooth their edges: 4 samples a
  // pixel where the GPU does that cheaply, the edge filter on a software
  // rasteriser (where multisampling doubles the frame), or not at all.
  enum class Smoothing { Multisample, EdgeFilter, Off };
  void SetScreenSmoothing(Smoothing smoothing);
  Smoothing screenSmoothing() const { return _smoothing; }
  // Multisampling with this many samples a pixel; 0 or 1 draws straight into
  // the window, for a window that smooths its own.
  void SetScreenSamples(int samples);
  int screenSamples() const { return _multisample.samples(); }

  // What a slow machine gives up for its frame rate, the smoothing first: with
  // smoothing not allowed the screen cameras draw straight into the window;
  // below 1 the 3D picture is drawn at that share of the window's width and
  // height (never below kSmallestSceneScale) and stretched over it, the 2D
  // pages still drawn at full size after.
  static constexpr float kSmallestSceneScale = 0.6f;
  void SetSmoothingAllowed(bool allowed) { _smoothingAllowed = allowed; }
  bool smoothingAllowed() const { return _smoothingAllowed; }
  void SetSceneScale(float scale);
  float sceneScale() const { return _sceneScale; }
  // The pixels the screen cameras drew last frame (the window's viewport, or less when scaled).
  glm::ivec2 sceneSizeLastFrame() const { return _sceneSizeLastFrame; }

  int drawCallsLastFrame() const { return _drawCallsLastFrame; }
  int camerasLastFrame() const { return _camerasLastFrame; }

 private:
  struct Program {
    unsigned id = 0;
    bool failed = false;
    uint64_t pass = 0;  // the camera pass whose uniforms it holds
    std::unordered_map<std::string, int> locations;
    int Location(const std::string& name);
  };
  struct Item {
    MeshRenderer* renderer;
    float distance;
    float radius;   // of its bounding sphere
    size_t listed;  // ties keep the scene's order, without a stable sort's scratch memory
  };
  struct PassState;

  Program* ProgramFor(const std::shared_ptr<const Shader>& shader);
  void Draw(const Item& item, PassState& pass);
  void BindMaterial(Program& program, const Material& material);
  void ApplyShaderState(const Shader& shader, bool invertCulling);

  Engine& _engine;
  DrawnTransforms _drawn;
  GpuDeviceRef _device;
  std::map<const Shader*, std::pair<std::shared_ptr<const Shader>, Program>> _programs;
  std::shared_ptr<Texture> _white, _black, _clear;
  // Shared, so a frame runs a kept list of them while a pass adds or removes passes.
  std::vector<std::pair<int, std::shared_ptr<const std::function<void()>>>> _overlays;
  std::vector<std::shared_ptr<const std::function<void()>>> _overlaysRunning;
  int _nextOverlay = 1;
  glm::ivec2 _drawable{0};
  glm::ivec4 _viewport{0};
  Smoothing _smoothing = Smoothing::Multisample;
  MultisampleTarget _multisample;
  EdgeFilterTarget _edgeFilter;
  ScaledSceneTarget _scaled;
  bool _smoothingAllowed = true;
  float _sceneScale = 1.0f;
  bool _drawingScaled = false;  // this frame's screen cameras draw into _scaled
  glm::ivec2 _sceneSizeLastFrame{0};
  unsigned _screenFramebuffer = 0;  // where this frame's screen cameras draw (0: the window)
  uint64_t _passCounter = 0;
  // Per-frame lists kept between frames, one set per nesting depth: a will-render
  // hook drawing a camera (the mirror) runs a pass inside a pass.
  struct PassLists {
    std::vector<MeshRenderer*> renderers, hooked;
    std::vector<Light*> lights;
    std::vector<Item> opaque, transparent;
  };
  static constexpr size_t kKeptPassDepths = 3;
  std::vector<Camera*> _cameraList;
  std::array<PassLists, kKeptPassDepths> _passLists;
  size_t _passDepth = 0;
  int _drawCalls = 0, _drawCallsLastFrame = 0, _cameras = 0, _camerasLastFrame = 0;
};

}  // namespace engine
