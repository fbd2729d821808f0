/*
 * Draws a planar mirror's picture just before the mirror itself is drawn. A will-render hook on
 * the object's MeshRenderer calls RenderReflectionFor, which fetches or makes the reflection
 * camera for the viewing camera, gives it a mirrored view and a projection clipped at the mirror
 * plane, renders it, and then hands texture and matrix to the shared material. Texture and cameras
 * are kept between draws until the component is disabled or destroyed. One texture serves all
 * viewing cameras, so its content belongs to the viewing camera drawn last.
 */
#include "engine/render/MirrorReflection.h"

#include <string>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/Engine.h"
#include "engine/EngineSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

namespace engine {

// Shared by every mirror of one engine: a reflection camera's own draw must
// not start another reflection.
class MirrorReflection::Shared : public EngineSystem {
 public:
  explicit Shared(Engine&) {}
  bool s_InsideRendering = false;
};

// Both entry points try to hook: if the MeshRenderer is not there at the first call, the second
// can still find it, and a call after success returns early.
void MirrorReflection::Start() { Hook(); }
void MirrorReflection::OnEnable() { Hook(); }

void MirrorReflection::OnDisable() {
  Unhook();
  Cleanup();
}

void MirrorReflection::OnDestroy() {
  Unhook();
  Cleanup();
}

void MirrorReflection::Hook() {
  if (_hook) return;
  auto* renderer = GetComponent<MeshRenderer>();
  if (!renderer) return;
  _hook = renderer->AddWillRenderHook([this](Camera& camera) { RenderReflectionFor(camera); });
}

void MirrorReflection::Unhook() {
  if (!_hook) return;
  // The renderer may already be gone; the handle is forgotten either way, so a later Hook() can
  // register anew.
  if (auto* renderer = GetComponent<MeshRenderer>()) renderer->RemoveWillRenderHook(_hook);
  _hook = 0;
}

// Must run before the texture pointer is reset: the comparison takes back only this mirror's own
// texture and leaves one that something else put into the shared material.
void MirrorReflection::Cleanup() {
  // The materials let go of the texture too, so it is freed.
  if (auto* renderer = GetComponent<MeshRenderer>(); renderer && renderer->sharedMaterial)
    if (renderer->sharedMaterial->GetTexture("_ReflectionTex") == m_ReflectionTexture)
      renderer->sharedMaterial->SetTexture("_ReflectionTex", nullptr);
  m_ReflectionTexture.reset();
  m_OldReflectionTextureSize = 0;
  for (auto& [viewing, reflection] : m_ReflectionCameras) engine().Destroy(&reflection->gameObject());
  m_ReflectionCameras.clear();
}

Camera* MirrorReflection::ReflectionCameraOf(const Camera& viewing) const {
  auto it = m_ReflectionCameras.find(&viewing);
  return it == m_ReflectionCameras.end() ? nullptr : it->second;
}

void MirrorReflection::RenderReflectionFor(Camera& currentCamera) {
  auto* renderer = GetComponent<MeshRenderer>();
  if (!enabled() || !renderer || !renderer->enabled() || !renderer->sharedMaterial) return;
  bool& inside = engine().System<Shared>().s_InsideRendering;
  // A mirror seen inside another's reflection stops here and is drawn with whatever its material
  // already holds.
  if (inside) return;
  inside = true;

  Camera* reflectionCamera = nullptr;
  CreateMirrorObjects(currentCamera, reflectionCamera);

  const GameObject& mirror = gameObject();
  const glm::vec3 pos = mirror.position();
  const glm::vec3 normal = mirror.up();
  UpdateCameraModes(currentCamera, *reflectionCamera);
  // Has to follow UpdateCameraModes, which would otherwise overwrite both values with the viewing
  // camera's.
  if (m_TransparentBackground) {
    reflectionCamera->clearFlags = CameraClearFlags::SolidColor;
    reflectionCamera->backgroundColor = glm::vec4(0.0f);
  }

  // Reflect the camera in the plane, pushed a little up so the mirror's own
  // surface stays out of its picture.
  const float d = -glm::dot(normal, pos) - m_ClipPlaneOffset;
  glm::mat4 reflection(1.0f);
  CalculateReflectionMatrix(reflection, glm::vec4(normal, d));
  const glm::vec3 oldPos = currentCamera.gameObject().position();
  // With the mirror at y = 2 facing up and an offset of 0.07, d is -2.07, so an eye at y = 5 lands
  // at -5 + 4.14 = -0.86.
  const glm::vec3 newPos = glm::vec3(reflection * glm::vec4(oldPos, 1.0f));
  // Read from right to left: world points are mirrored first, then seen through the viewing
  // camera's unchanged view.
  reflectionCamera->SetWorldToCameraMatrix(currentCamera.worldToCameraMatrix() * reflection);

  // Nothing below the mirror plane reaches the picture.
  const glm::vec4 clipPlane = CameraSpacePlane(reflectionCamera->worldToCameraMatrix(), pos, normal, 1.0f);
  // Starting from the viewing camera's own projection keeps both pictures aligned on screen, which
  // the lookup through _ProjMatrix relies on.
  reflectionCamera->SetProjectionMatrix(CalculateObliqueMatrix(currentCamera.projectionMatrix(), clipPlane));

  reflectionCamera->cullingMask = ~(1u << kUnreflectedLayer) & m_ReflectLayers;
  reflectionCamera->targetTexture = m_ReflectionTexture;
  reflectionCamera->invertCulling = true;  // the mirror turns every winding round
  GameObject& reflectionObject = reflectionCamera->gameObject();
  reflectionObject.SetPosition(newPos);
  const glm::vec3 euler = currentCamera.gameObject().eulerAngles();
  reflectionObject.SetEulerAngles({0.0f, euler.y, euler.z});
  reflectionCamera->Render();
  reflectionObject.SetPosition(oldPos);
  reflectionCamera->invertCulling = false;

  // Mesh vertex -> the viewing camera's screen, 0 to 1: where its reflection lies in the texture.
  const glm::mat4 scaleOffset =
      glm::scale(glm::translate(glm::mat4(1.0f), glm::vec3(0.5f)), glm::vec3(0.5f));
  const glm::mat4 unscaled = mirror.localToWorldMatrix() * glm::scale(glm::mat4(1.0f), 1.0f / mirror.lossyScale());
  // Clip coordinates -w to w become 0 to w, so after the division by w, -1 gives 0, 0 gives 0.5
  // and 1 gives 1. The division is still to be done by whoever uses the matrix.
  const glm::mat4 projMatrix =
      scaleOffset * currentCamera.projectionMatrix() * currentCamera.worldToCameraMatrix() * unscaled;
  Material& material = *renderer->sharedMaterial;
  if (material.HasProperty("_ReflectionTex")) material.SetTexture("_ReflectionTex", m_ReflectionTexture);
  material.SetMatrix("_ProjMatrix", projMatrix);

  // Nothing clears the flag automatically: an early return added after it is set must clear it
  // too, or every mirror of this engine stops updating.
  inside = false;
}

void MirrorReflection::CreateMirrorObjects(Camera& currentCamera, Camera*& reflectionCamera) {
  const std::string id = std::to_string(gameObject().id());
  if (!m_ReflectionTexture || m_OldReflectionTextureSize != m_TextureSize) {
    m_ReflectionTexture = std::make_shared<RenderTexture>(m_TextureSize, m_TextureSize, 16);
    m_ReflectionTexture->name = "__MirrorReflection" + id;
    m_OldReflectionTextureSize = m_TextureSize;
    // Existing cameras still point at the old texture after a size change, so all of them are
    // moved over, not just the one about to draw.
    for (auto& [viewing, reflection] : m_ReflectionCameras) reflection->targetTexture = m_ReflectionTexture;
  }
  reflectionCamera = ReflectionCameraOf(currentCamera);
  if (reflectionCamera) return;
  auto* object = engine().CreateObject("Mirror Refl Camera id" + id + " for " +
                                       std::to_string(currentCamera.gameObject().id()));
  object->SetPosition(gameObject().position());
  object->SetRotation(gameObject().rotation());
  reflectionCamera = object->AddComponent<Camera>();
  // Renderer::Render drops disabled cameras from its list, so this one stays out of the normal
  // frame.
  reflectionCamera->SetEnabled(false);  // draws only when asked
  reflectionCamera->lowDetail = true;   // a small, soft picture
  m_ReflectionCameras[&currentCamera] = reflectionCamera;
}

// Copied before every reflection, so changes to the viewing camera carry over.
void MirrorReflection::UpdateCameraModes(const Camera& src, Camera& dest) {
  dest.clearFlags = src.clearFlags;
  dest.backgroundColor = src.backgroundColor;
  dest.farClipPlane = src.farClipPlane;
  dest.nearClipPlane = src.nearClipPlane;
  dest.fieldOfView = src.fieldOfView;
  dest.SetAspect(src.aspect());
}

glm::vec4 MirrorReflection::CameraSpacePlane(const glm::mat4& worldToCamera, const glm::vec3& pos,
                                             const glm::vec3& normal, float sideSign) const {
  const glm::vec3 offsetPos = pos + normal * m_ClipPlaneOffset;
  const glm::vec3 cpos = glm::vec3(worldToCamera * glm::vec4(offsetPos, 1.0f));
  // The zero w keeps the camera's translation out of the direction. A sideSign of -1 would turn
  // the plane to face the other way.
  const glm::vec3 cnormal = glm::normalize(glm::vec3(worldToCamera * glm::vec4(normal, 0.0f))) * sideSign;
  // Points on the plane give zero: for cpos (0, 0, -3) and cnormal (0, 0, -1) the distance term is
  // -3, and 3 - 3 = 0.
  return {cnormal, -glm::dot(cpos, cnormal)};
}

glm::mat4 MirrorReflection::CalculateObliqueMatrix(const glm::mat4& projection, const glm::vec4& clipPlane) {
  // The corner of the view volume opposite the plane, in camera space.
  const glm::vec4 q = glm::inverse(projection) * glm::vec4(sgn(clipPlane.x), sgn(clipPlane.y), 1.0f, 1.0f);
  // Scaled so that c · q = 2. With the new third row, depth plus w equals c · p: zero on the clip
  // plane, which makes it the near plane, while q, whose w is 1, gets depth 2 - 1 = 1 and lies on
  // the far plane. The other rows stay, so screen positions do not move.
  const glm::vec4 c = clipPlane * (2.0f / glm::dot(clipPlane, q));
  glm::mat4 m = projection;
  // The third row becomes c minus the fourth (glm stores columns: m[column][row]).
  for (int column = 0; column < 4; ++column) m[column][2] = c[column] - m[column][3];
  return m;
}

// Computes p - 2(n · p + d)n, which is a reflection only when n has unit length.
void MirrorReflection::CalculateReflectionMatrix(glm::mat4& r, const glm::vec4& plane) {
  const float x = plane.x, y = plane.y, z = plane.z, d = plane.w;
  const float rows[4][4] = {{1.0f - 2.0f * x * x, -2.0f * x * y, -2.0f * x * z, -2.0f * d * x},
                            {-2.0f * y * x, 1.0f - 2.0f * y * y, -2.0f * y * z, -2.0f * d * y},
                            {-2.0f * z * x, -2.0f * z * y, 1.0f - 2.0f * z * z, -2.0f * d * z},
                            {0.0f, 0.0f, 0.0f, 1.0f}};
  // The table is written row by row, while glm indexes by column first, hence the swapped indices.
  for (int row = 0; row < 4; ++row)
    for (int column = 0; column < 4; ++column) r[column][row] = rows[row][column];
}

float MirrorReflection::sgn(float a) {
  if (a > 0.0f) return 1.0f;
  if (a < 0.0f) return -1.0f;
  return 0.0f;
}

}  // namespace engine
