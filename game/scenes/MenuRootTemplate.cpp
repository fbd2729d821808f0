#include "game/scenes/MenuRootTemplate.h"

#include "engine/Engine.h"
#include "game/common/MessageNames.h"
#include "game/localisation/LanguageManager.h"
#include "game/match/KnockedPins.h"
#include "game/menus/GoalAnnouncer.h"
#include "game/menus/MenuMain.h"
#include "game/menus/MenuRootCheck.h"
#include "game/menus/ZorPage.h"
#include "game/scenes/PageFactory.h"

namespace Pindrake {

engine::GameObject* CreateMenuRoot(engine::Engine& engine, ZorPageType initialPage) {
  if (!LanguageManager::Instance(engine)) engine.CreateObject("LanguageManager")->AddComponent<LanguageManager>();
  auto* root = engine.CreateObject("MenuRoot");
  root->AddComponent<MenuMain>(initialPage, BuildPage);
  root->AddComponent<GoalAnnouncer>();
  return root;
}

void AddMenuRootCheck(engine::Engine& engine) {
  engine.CreateObject("MenuRootCheck")->AddComponent<MenuRootCheck>([](engine::Engine& e) {
    engine::GameObject* root = CreateMenuRoot(e, ZorPageType::InGameHelp);
    // The in-game page's pin indicator hears the rack through the root, and
    // the pins down are kept beside it for a page rebuilt after a pause.
    auto* menu = root->GetComponent<MenuMain>();
    menu->ForwardToPage(MessageNames::enablePinIndicators);
    menu->ForwardToPage(MessageNames::disablePinIndicatorNumber);
    root->AddComponent<KnockedPins>();
    return root;
  });
}

}  // namespace Pindrake
