/*
 * Builds the three button sets of the alley and ball selection page: for starting from the title,
 * resuming a game and going on to pass and play. Each constructor adds its buttons through
 * AddButton, then places them in multiples of button height and itself by the stage's height. The
 * actions run on release and change page through MenuMain, with the back record updated first.
 */
#include "game/alleys/AlleyBallSelectItems.h"

#include "engine/Engine.h"
#include "engine/ui/Stage.h"
#include "game/alleys/AlleySelection.h"
#include "game/alleys/TextureBowlingBall.h"
#include "game/common/SaveDataTags.h"
#include "game/common/Tags.h"
#include "game/menus/Analytics.h"
#include "game/menus/GameStart.h"
#include "game/menus/MenuMain.h"
#include "game/menus/PageWidgets.h"
#include "game/throw/Audio.h"

namespace Pindrake {

namespace {

constexpr float kStartAboveStatistics = 1.2f;  // in button heights
constexpr float kTitleSetFromBottom = 1.6f;    // in button heights, leaving room for the ball's name
constexpr float kInGameResumeY = -1.5f;        // in button heights

// Gives a button three release handlers, added in the order hide, sound, action. The callbacks are
// captured by value because the constructor arguments they come from end before any release;
// `root` is held by reference and must outlive the button. The set holds the button, so the
// returned pointer owns nothing.
engine::ui::Button* AddButton(MenuMain& root, engine::ui::Node& set, const char* key,
                              const std::function<void()>& hideCarousels, std::function<void()> action) {
  auto* button = set.AddChild(PageWidgets::MakeMenuButton(root, key));
  button->name = key;
  button->AddReleaseHandler([hideCarousels](engine::ui::Button&) { hideCarousels(); });
  button->AddReleaseHandler([&root](engine::ui::Button& b) { root.audio().HandleMenuButtonAudioRelease(b); });
  button->AddReleaseHandler([action = std::move(action)](engine::ui::Button&) { action(); });
  return button;
}

float HalfHeight(const MenuMain& root) { return 0.5f * root.stage().heightPoints(); }

}  // namespace

AlleyBallSelectItemsTitle::AlleyBallSelectItemsTitle(MenuMain& root, std::function<void()> hideCarousels) {
  name = "AlleyBallSelectItemsTitle";
  start = AddButton(
      root, *this, "MenuStart", [] {},
      [&root] {
        Analytics::Of(root.engine()).Event("game started", "singlePlayer");
        GameStart{.numberOfPlayers = 1, .paused = true}.Begin(root);
      });
  statistics = AddButton(root, *this, "MenuStatistics", hideCarousels, [&root] {
    root.backRecord().AddBackRecord(ZorPageType::AlleyBallSelectPage);
    root.GoToPage(ZorPageType::StatisticsPage);
  });
  statistics->SetPosition(0.0f, 0.0f);
  start->SetPosition(0.0f, kStartAboveStatistics * statistics->height());
  // The stage's origin is its centre, so the bottom edge is at minus half the height: 960 points
  // high with 100-point buttons gives -(480 - 160) = -320.
  SetPosition(0.0f, -(HalfHeight(root) - start->height() * kTitleSetFromBottom));
}

AlleyBallSelectItemsInGame::AlleyBallSelectItemsInGame(MenuMain& root, std::function<void()> hideCarousels) {
  name = "AlleyBallSelectItemsInGame";
  resume = AddButton(root, *this, "MenuResumeGame", hideCarousels, [&root] {
    auto& e = root.engine();
    engine::SetTextBool(e.prefs, SaveDataTags::paused, false);
    // The ball, the alley and their components may each be absent; resuming then goes on without
    // applying that material.
    if (auto* ball = e.FindWithTag(Tags::bowlingBall))
      if (auto* skin = ball->GetComponent<TextureBowlingBall>()) skin->ApplyMaterial();
    if (auto* alley = e.FindWithTag(Tags::alley))
      if (auto* theme = alley->GetComponent<AlleySelection>()) theme->ApplyMaterial();
    // Must be read before Clear, which empties the record that tells practice from an ordinary
    // game.
    const bool practice = root.backRecord().DoesStackContain(ZorPageType::Practice);
    root.backRecord().Clear();
    root.GoToPage(practice ? ZorPageType::Practice : ZorPageType::InGamePage);
  });
  resume->SetPosition(0.0f, kInGameResumeY * resume->height());
  SetPosition(0.0f, -0.5f * HalfHeight(root));
}

AlleyBallSelectItemsMultiplayer::AlleyBallSelectItemsMultiplayer(MenuMain& root, std::function<void()> hideCarousels) {
  name = "AlleyBallSelectItemsMultiplayer";
  okay = AddButton(root, *this, "MenuOkay", hideCarousels, [&root] {
    // Recorded before leaving, so that going back from the next page can return here.
    root.backRecord().AddBackRecord(ZorPageType::AlleyBallSelectPage);
    root.GoToPage(ZorPageType::PassAndPlayPage);
  });
  okay->SetPosition(0.0f, 0.0f);
  SetPosition(0.0f, -0.5f * HalfHeight(root));
}

}  // namespace Pindrake
