#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include <glm/glm.hpp>

#include "engine/Component.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/render/Texture.h"

namespace engine {

class Engine;

enum class CameraClearFlags { SolidColor, Depth, Nothing };

// Normalised part of the target a camera draws into.
struct ViewportRect {
  float x = 0.0f, y = 0.0f, width = 1.0f, height = 1.0f;
};

// A perspective camera looking along its object's +z, y up (left-handed).
// Screen points are pixels of its target, origin bottom left, y up; the z of a
// screen point is the distance in front of the camera. The maths works without GL.
class Camera : public Component {
 public:
  float fieldOfView = 60.0f;  // vertical, degrees
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000.0f;
  float depth = 0.0f;  // cameras draw in increasing depth
  CameraClearFlags clearFlags = CameraClearFlags::SolidColor;
  glm::vec4 backgroundColor{0.19f, 0.30f, 0.47f, 1.0f};
  std::shared_ptr<RenderTexture> targetTexture;  // null: the screen
  uint32_t cullingMask = 0xffffffffu;            // bit n draws layer n
  ViewportRect rect;
  bool invertCulling = false;  // mirrored views flip the winding
  // Draws the renderers' low-detail meshes where they have one: a small
  // picture such as a reflection cannot show the rest.
  bool lowDetail = false;

  // First enabled camera tagged "MainCamera", else the first enabled camera.
  static Camera* Main(const Engine& engine);

  int pixelWidth() const;
  int pixelHeight() const;
  // (x, y, width, height) in pixels of the target.
  glm::vec4 pixelRect() const;
  float aspect() const;
  void SetAspect(float aspect) { _aspect = aspect; }
  void ResetAspect() { _aspect.reset(); }

  glm::mat4 projectionMatrix() const;
  void SetProjectionMatrix(const glm::mat4& m) { _projection = m; }
  void ResetProjectionMatrix() { _projection.reset(); }
  glm::mat4 worldToCameraMatrix() const;
  void SetWorldToCameraMatrix(const glm::mat4& m) { _worldToCamera = m; }
  void ResetWorldToCameraMatrix() { _worldToCamera.reset(); }
  glm::mat4 cameraToWorldMatrix() const { return glm::inverse(worldToCameraMatrix()); }
  glm::vec3 cameraPosition() const { return glm::vec3(cameraToWorldMatrix()[3]); }

  glm::vec3 WorldToScreenPoint(const glm::vec3& world) const;
  // `screen.z` is the distance in front of the camera.
  glm::vec3 ScreenToWorldPoint(const glm::vec3& screen) const;
  // From the near plane through the pixel.
  Ray ScreenPointToRay(const glm::vec2& screen) const;
  bool DrawsLayer(int layer) const { return layer >= 0 && layer < 32 && ((cullingMask >> layer) & 1u); }

  // Draws this camera now into its target (a disabled camera too); no-op
  // without a renderer.
  void Render();

  // Run before this camera draws, each time it draws.
  int AddPreRenderHook(std::function<void(Camera&)> hook);
  void RemovePreRenderHook(int handle);
  void RunPreRenderHooks();

 private:
  std::optional<float> _aspect;
  std::optional<glm::mat4> _projection, _worldToCamera;
  int _nextHook = 1;
  std::vector<std::pair<int, std::function<void(Camera&)>>> _hooks;
};

}  // namespace engine
