#include "game/scenes/ResultScenes.h"

#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "game/scenes/MenuBackdrop.h"
#include "game/scenes/MenuRootTemplate.h"
#include "game/scenes/SelectionBuilder.h"

namespace Pindrake {

namespace {

// Behind the menu pages: a deep evening blue that the panels stand out from,
// papered with faint pins wherever a window is wider or taller than a page.
constexpr glm::vec4 kMenuBackdrop{0.06f, 0.11f, 0.22f, 1.0f};
// Beyond the selection rows, which stand before the same camera position in this scene.
constexpr float kWallpaperDistance = 700.0f;

void MenuScene(engine::Engine& e, ZorPageType firstPage) {
  auto* object = e.CreateObject("MenuCamera");
  object->LookAt(object->position() + glm::vec3(0.0f, 0.0f, -1.0f));
  auto* camera = object->AddComponent<engine::Camera>();
  camera->backgroundColor = kMenuBackdrop;
  AddMenuBackdrop(e, object, kWallpaperDistance);
  CreateMenuRoot(e, firstPage);
}

}  // namespace

void BuildGameOverScene(engine::Engine& e) { MenuScene(e, ZorPageType::GameOver); }
void BuildPassGameOverScene(engine::Engine& e) { MenuScene(e, ZorPageType::GameOverPP); }
void BuildMainMenuScene(engine::Engine& e) {
  MenuScene(e, ZorPageType::TitlePage);
  BuildSelection(e, glm::vec3(0.0f), true);
}

}  // namespace Pindrake
