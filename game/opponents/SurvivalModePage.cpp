#include "game/opponents/SurvivalModePage.h"

#include "engine/Engine.h"
#include "game/common/SaveDataTags.h"
#include "game/menus/Analytics.h"
#include "game/menus/BackButton.h"
#include "game/menus/GameStart.h"
#include "game/menus/MenuMain.h"
#include "game/menus/PageWidgets.h"
#include "game/menus/SecondaryMenuItems.h"
#include "game/opponents/PlayerProfile.h"
#include "game/opponents/SurvivalModePanel.h"
#include "game/opponents/SurvivalPosition.h"
#include "game/throw/Audio.h"

namespace Pindrake {

SurvivalModePage::SurvivalModePage(MenuMain& root) : ZorPage(root) {
  name = "SurvivalModePage";
  engine::ArrayPrefs::SetBool(engine().prefs, SaveDataTags::survivialMode, true);
  root.LoadAtlas(kAtlas);
  root.LoadAtlas(kBallAtlas);
}

void SurvivalModePage::Start() {
  SetupMainMenuButtons();
  SetupSurvivalPanels();
  const float h = startGame->height();
  secondaryMenuItems =
      Add<SecondaryMenuItems>(root(), ZorPageType::SurvivalModePage,
                              std::initializer_list<SecondaryItems>{SecondaryItems::Settings, SecondaryItems::Info});
  secondaryMenuItems->position.y = mainButtonContainer->y() - 3.5f * h;
  // Coming from the result of a won game there is no way back to it.
  if (!root().backRecord().DoesStackContain(ZorPageType::GameOverPP)) {
    auto* back = Add<BackButton>(root());
    back->Button().AddReleaseHandler([this](engine::ui::Button&) {
      HandleExtraBackButtonRelease();
      HandleUnloadAtlas();
    });
  }
}

void SurvivalModePage::BackKeyPressed() {
  if (!root().backRecord().DoesStackContain(ZorPageType::GameOverPP)) {
    HandleExtraBackButtonRelease();
    HandleUnloadAtlas();
  }
  ZorPage::BackKeyPressed();
}

void SurvivalModePage::SetupMainMenuButtons() {
  mainButtonContainer = Add<engine::ui::Node>();
  mainButtonContainer->name = "MainButtons";
  mainButtonContainer->SetPosition(0.0f, kContainerY);
  startGame = mainButtonContainer->AddChild(PageWidgets::MakeMenuButton(root(), "MenuPlay"));
  startGame->name = "StartGame";
  startGame->SetPosition(0.0f, -1.9f * startGame->height());
  startGame->AddReleaseHandler([this](engine::ui::Button&) { HandleUnloadAtlas(); });
  startGame->AddReleaseHandler([this](engine::ui::Button& b) { root().audio().HandleMenuButtonAudioRelease(b); });
  startGame->AddReleaseHandler([this](engine::ui::Button&) { HandleStartGameButtonRelease(); });
}

void SurvivalModePage::SetupSurvivalPanels() {
  const auto position = SurvivalPosition::Checked(engine());
  const auto& order = position.order;
  level = position.level;
  if (position.Current().empty()) return;
  const float y = mainButtonContainer->y() + 2.5f * startGame->height();
  const auto at = [&](int index) { return order[static_cast<size_t>(index)]; };
  if (level > 0) {
    AddPanel(at(level - 1), -kSideX, y, kSideScale);
    if (level + 1 < static_cast<int>(order.size())) AddPanel(at(level + 1), kSideX, y, kSideScale);
  } else if (order.size() > 1) {
    AddPanel(at(1), kSideX, y, kSideScale);
  }
  AddPanel(at(level), 0.0f, y, 1.0f);
  if (survivalModePanel.empty()) return;
  const SurvivalModePanel* first = survivalModePanel.front();
  Vs = AddChild(PageWidgets::MakeSprite(root(), "Vs"));
  Vs->position = first->VSPosition();
}

SurvivalModePanel* SurvivalModePage::AddPanel(const std::string& id, float x, float y, float scale) {
  const auto profile = Utilities::PlayerProfile(engine(), id);
  if (!profile) return nullptr;
  const int difficulty = std::clamp(engine().prefs.GetInt(SaveDataTags::survivalDifficulty), 0,
                                    Utilities::kProfileDifficulties - 1);
  auto* panel = Add<SurvivalModePanel>(root(), *profile, difficulty);
  panel->SetPosition(x, y);
  panel->scale = glm::vec2(scale);
  panel->name = id;
  if (scale < 1.0f) panel->ShadeBack();
  survivalModePanel.push_back(panel);
  return panel;
}

void SurvivalModePage::HandleStartGameButtonRelease() {
  Analytics::Of(engine()).Event("survival start", Analytics::CurrentLevel(engine()));
  GameStart{.numberOfPlayers = 2, .paused = true, .clearSurvival = false}.Begin(root());
}

void SurvivalModePage::HandleExtraBackButtonRelease() {
  engine::ArrayPrefs::SetBool(engine().prefs, SaveDataTags::survivialMode, false);
}

void SurvivalModePage::HandleUnloadAtlas() { root().UnloadAtlas(kAtlas); }

}  // namespace Pindrake
