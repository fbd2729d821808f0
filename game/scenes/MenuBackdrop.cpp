#include "game/scenes/MenuBackdrop.h"

#include <cmath>

#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilders.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/TextureCache.h"

namespace Pindrake {

namespace {
constexpr const char* kTexture = "MenuBackdrop";
constexpr float kWidest = 4.0f;     // window width over height it still covers (a 21:9 window is 2.33)
constexpr float kTilesHigh = 5.0f;  // pattern repeats up the window
}  // namespace

engine::GameObject* AddMenuBackdrop(engine::Engine& e, engine::GameObject* camera, float distance) {
  const auto* view = camera->GetComponent<engine::Camera>();
  const float fov = view ? view->fieldOfView : 60.0f;
  const float high = 2.0f * distance * std::tan(glm::radians(0.5f * fov)) * 1.05f;
  const float wide = high * kWidest;
  auto* object = e.CreateObject("MenuBackdrop", camera);
  // Straight ahead of the camera (its +z); the quad's face, on its -z side, looks back at it.
  object->SetLocalPosition(glm::vec3(0.0f, 0.0f, distance));
  auto material = std::make_shared<engine::Material>(engine::Shader::Unlit());
  material->mainTexture = e.System<engine::TextureCache>().Load(kTexture);
  material->mainTextureScale = {kTilesHigh * kWidest, kTilesHigh};
  auto* look = object->AddComponent<engine::MeshRenderer>();
  look->mesh = engine::MakeQuad(wide, high);
  look->sharedMaterial = material;
  return object;
}

}  // namespace Pindrake
