#include "game/menus/PlaceholderPage.h"

#include "engine/Engine.h"
#include "game/match/SaveDataTags.h"
#include "game/menus/BackButton.h"
#include "game/menus/MenuMain.h"
#include "game/menus/PageWidgets.h"
#include "game/throw/Audio.h"

namespace Pindrake {

namespace {
constexpr float kTitleY = 120.0f;  // points above the centre
}  // namespace

void PlaceholderPage::StartTitle() {
  // Until the full title page: the game's name and one button into a single game.
  auto* title = AddChild(PageWidgets::MakeLabel(root(), "PINDRAKE", "ArialBlack"));
  title->SetPosition(0.0f, kTitleY);
  title->scale = {1.6f, 1.6f};
  title->colour = {1.0f, 0.82f, 0.25f, 1.0f};
  title->outlineColour = {0.25f, 0.08f, 0.0f, 1.0f};
  auto* play = AddChild(PageWidgets::MakeMenuButton(root(), "MenuPlay"));
  play->AddReleaseHandler([this](engine::ui::Button&) {
    auto& prefs = engine().prefs;
    prefs.SetInt(SaveDataTags::numberOfPlayers, 1);
    engine::ArrayPrefs::SetBool(prefs, SaveDataTags::survivialMode, false);
    engine::SetTextBool(prefs, SaveDataTags::paused, false);
    root().audio().PlaySound("Menu/start_game_22k");
    engine().LoadScene("main");
  });
}

void PlaceholderPage::Start() {
  name = PageTypeName(pageType);
  if (pageType == ZorPageType::TitlePage) return StartTitle();
  // The practice overlay stays empty: nothing to go back to.
  if (pageType == ZorPageType::Practice) return;
  AddChild(PageWidgets::MakeSprite(root(), "BackgroundPanel"));
  Add<BackButton>(root());
}

}  // namespace Pindrake
