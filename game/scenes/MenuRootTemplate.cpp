#include "game/scenes/MenuRootTemplate.h"

#include "engine/Engine.h"
#include "game/localisation/LanguageManager.h"
#include "game/menus/MenuMain.h"
#include "game/menus/MenuRootCheck.h"

namespace Pindrake {

engine::GameObject* CreateMenuRoot(engine::Engine& engine, ZorPageType initialPage) {
  if (!LanguageManager::Instance(engine)) engine.CreateObject("LanguageManager")->AddComponent<LanguageManager>();
  auto* root = engine.CreateObject("MenuRoot");
  root->AddComponent<MenuMain>(initialPage);
  return root;
}

void AddMenuRootCheck(engine::Engine& engine) {
  engine.CreateObject("MenuRootCheck")->AddComponent<MenuRootCheck>([](engine::Engine& e) {
    return CreateMenuRoot(e, ZorPageType::InGameHelp);
  });
}

}  // namespace Pindrake
