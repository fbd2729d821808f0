#include "game/opponents/SurvivalModePage.h"

#include <algorithm>
#include <iterator>
#include <string>

#include "engine/Engine.h"
#include "engine/ui/Stage.h"
#include "game/common/SaveDataTags.h"
#include "game/common/Utilities.h"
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

namespace {
constexpr const char* kDifficultyKeys[] = {"DifficultyEasy", "DifficultyMedium", "DifficultyHard", "DifficultyExpert"};
constexpr float kDifficultyScale = 0.7f;
constexpr float kGap = 5.0f;           // points between the parts of the page, top to bottom
constexpr float kBottomMargin = 4.0f;  // points under the icon row
constexpr float kRowDrop = 1.6f;       // the icon row, start button heights under it
constexpr float kVsAcross = 0.3f;      // the Vs sticker, panel widths right of the front panel's centre
constexpr float kVsDown = 0.39f;       // and panel heights below it
}  // namespace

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
  secondaryMenuItems->position.y = mainButtonContainer->y() + startGame->y() - kRowDrop * h;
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
  HandleExtraBackButtonRelease();
  HandleUnloadAtlas();
  if (!root().backRecord().DoesStackContain(ZorPageType::GameOverPP)) {
    ZorPage::BackKeyPressed();
    return;
  }
  // After a won game the result behind this page is spent: back leads to the
  // main menu, and the run goes on from this opponent next time.
  root().audio().PlaySound("Menu/back_22k");
  engine().LoadScene("MainMenu");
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

float SurvivalModePage::AddHeadings(int challengers, int difficultyLevel) {
  std::string title = Utilities::ReplaceFirst(root().GetString("LabelChallengerOf"), "{0}", std::to_string(level + 1));
  heading =
      PageWidgets::AddHeadingText(root(), *this, Utilities::ReplaceFirst(title, "{1}", std::to_string(challengers)));
  const int d = std::clamp(difficultyLevel, 0, static_cast<int>(std::size(kDifficultyKeys)) - 1);
  auto line = PageWidgets::MakePanelLabel(
      root(), root().GetString("LabelDifficulty") + ": " + root().GetString(kDifficultyKeys[static_cast<size_t>(d)]));
  line->scale = glm::vec2(kDifficultyScale);
  line->anchor = {0.5f, 1.0f};
  PageWidgets::FitWidth(*line, root().stage().widthPoints() - 2.0f * kGap);
  line->SetPosition(0.0f, PageWidgets::BelowHeading(root()));
  difficulty = AddChild(std::move(line));
  return difficulty->y() - difficulty->height() - kGap;
}

void SurvivalModePage::SetupSurvivalPanels() {
  const auto position = SurvivalPosition::Checked(engine());
  const auto& order = position.order;
  level = position.level;
  if (position.Current().empty()) return;
  const int d = engine().prefs.GetInt(SaveDataTags::survivalDifficulty);
  const float top = AddHeadings(static_cast<int>(order.size()), d);
  // The front panel fills what the headings above and the start button and
  // icons below leave; on a short stage it shrinks.
  const float h = startGame->height();
  const float bottom = -0.5f * root().stage().heightPoints() + kBottomMargin;
  const float below = kGap + (0.5f + kRowDrop) * h + 0.5f * PageWidgets::MakeSprite(root(), "ButtonSettings")->height();
  const float panelHeight = PageWidgets::MakeSprite(root(), "BackgroundPanel")->height();
  const float fit = std::min(1.0f, (top - bottom - below) / panelHeight);
  // On a tall stage the room left over is shared above and below, not all left at the bottom.
  const float spare = std::max(0.0f, top - bottom - below - fit * panelHeight);
  const float y = top - 0.5f * spare - 0.5f * fit * panelHeight;
  const auto at = [&](int index) { return order[static_cast<size_t>(index)]; };
  if (level > 0) {
    AddPanel(at(level - 1), -kSideX, y, kSideScale * fit);
    if (level + 1 < static_cast<int>(order.size())) AddPanel(at(level + 1), kSideX, y, kSideScale * fit);
  } else if (order.size() > 1) {
    AddPanel(at(1), kSideX, y, kSideScale * fit);
  }
  auto* front = AddPanel(at(level), 0.0f, y, fit);
  // The start button under the front panel.
  mainButtonContainer->position.y = y - 0.5f * fit * panelHeight - kGap - 0.5f * h - startGame->y();
  if (!front) return;
  Vs = AddChild(PageWidgets::MakeSprite(root(), "Vs"));
  Vs->position =
      front->position + fit * glm::vec2(kVsAcross * front->background->width(), -kVsDown * front->background->height());
}

SurvivalModePanel* SurvivalModePage::AddPanel(const std::string& id, float x, float y, float scale) {
  const auto profile = Utilities::PlayerProfile(engine(), id);
  if (!profile) return nullptr;
  const int difficulty =
      std::clamp(engine().prefs.GetInt(SaveDataTags::survivalDifficulty), 0, Utilities::kProfileDifficulties - 1);
  auto* panel = Add<SurvivalModePanel>(root(), *profile, difficulty);
  panel->SetPosition(x, y);
  panel->scale = glm::vec2(scale);
  panel->name = id;
  if (x != 0.0f) panel->ShadeBack();
  survivalModePanel.push_back(panel);
  return panel;
}

void SurvivalModePage::HandleStartGameButtonRelease() {
  Analytics::Of(engine()).Event("survival start", Analytics::CurrentLevel(engine()));
  // The opponent counts as the second bowler; the result panel later reads the totals of bowlers 0
  // and 1.
  GameStart{.numberOfPlayers = 2, .paused = true, .clearSurvival = false}.Begin(root());
}

void SurvivalModePage::HandleExtraBackButtonRelease() {
  engine::ArrayPrefs::SetBool(engine().prefs, SaveDataTags::survivialMode, false);
}

void SurvivalModePage::HandleUnloadAtlas() { root().UnloadAtlas(kAtlas); }

}  // namespace Pindrake
