#pragma once
#include <cstdint>
#include <map>
#include <memory>

#include <glm/glm.hpp>

#include "engine/Component.h"
#include "engine/render/Texture.h"

namespace engine {

class Camera;
class GameObject;

// A planar mirror in the plane of its object (through its position, facing
// its up axis). Each time the object's renderer is about to be drawn for a
// camera, a hidden reflection camera of that camera draws the scene mirrored
// in the plane into a small texture; every material of the renderer with a
// "_ReflectionTex" gets it, and "_ProjMatrix" maps the mesh's vertices to
// that texture's coordinates.
class MirrorReflection : public Component {
 public:
  int m_TextureSize = 256;          // the reflection texture's width and height
  float m_ClipPlaneOffset = 0.07f;  // the mirror plane lies this far above the object
  uint32_t m_ReflectLayers = 0xffffffffu;
  // Clear the picture to transparent black instead of the viewing camera's
  // background, so its alpha tells what is reflected from where nothing is.
  bool m_TransparentBackground = false;
  // Never reflected, whatever m_ReflectLayers holds.
  static constexpr int kUnreflectedLayer = 4;

  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  // The reflection of one viewing camera, drawn now (the renderer's will-render hook).
  void RenderReflectionFor(Camera& currentCamera);

  // What it holds, for callers that look.
  const std::shared_ptr<RenderTexture>& reflectionTexture() const { return m_ReflectionTexture; }
  Camera* ReflectionCameraOf(const Camera& viewing) const;
  size_t reflectionCameraCount() const { return m_ReflectionCameras.size(); }

  // The steps, each on its own.
  void CreateMirrorObjects(Camera& currentCamera, Camera*& reflectionCamera);
  static void UpdateCameraModes(const Camera& src, Camera& dest);
  // The plane through `pos` facing `normal` (pushed m_ClipPlaneOffset along
  // it) in the camera space of `worldToCamera`, as (normal, distance).
  glm::vec4 CameraSpacePlane(const glm::mat4& worldToCamera, const glm::vec3& pos, const glm::vec3& normal,
                             float sideSign) const;
  // `projection` with its near plane moved onto `clipPlane` (camera space).
  static glm::mat4 CalculateObliqueMatrix(const glm::mat4& projection, const glm::vec4& clipPlane);
  // The reflection in the plane n·x + d = 0, plane = (n, d).
  static void CalculateReflectionMatrix(glm::mat4& reflectionMat, const glm::vec4& plane);
  static float sgn(float a);

 private:
  class Shared;
  void Hook();
  void Unhook();
  void Cleanup();

  std::map<const Camera*, Camera*> m_ReflectionCameras;
  std::shared_ptr<RenderTexture> m_ReflectionTexture;
  int m_OldReflectionTextureSize = 0;
  int _hook = 0;
};

}  // namespace engine
