/*
 * Offers to play a kept game again from its stored input text. The text is parsed only on release:
 * a good record goes to the GameRecorder and the main scene is loaded, a bad one leaves the player
 * on the page with a notice.
 */
#include "game/replay/WatchButton.h"

#include "engine/Engine.h"
#include "game/menus/MenuMain.h"
#include "game/menus/PageNotice.h"
#include "game/menus/PageWidgets.h"
#include "game/replay/GameRecorder.h"
#include "game/throw/Audio.h"

namespace Pindrake {

namespace {
constexpr float kButtonScale = 0.8f;  // as the card's own buttons
}

void WatchButton::AddIfWatchable(MenuMain& root, engine::ui::Node& slot, engine::ui::Node& page,
                                 const std::string& inputs) {
  if (inputs.empty()) return;  // kept before games were recorded
  auto button = PageWidgets::MakeTextButton(root, "ButtonPlayVs", "ButtonPlayVsDown", kTextKey);
  button->name = kName;
  button->scale = glm::vec2(kButtonScale);
  button->AddReleaseHandler([&root](engine::ui::Button& b) { root.audio().HandleMenuButtonAudioRelease(b); });
  // The text is copied into the handler, which outlives this call; root and page are held by
  // reference and must outlast the button.
  button->AddReleaseHandler([&root, &page, inputs](engine::ui::Button&) {
    auto& engine = root.engine();
    std::string error;
    auto record = ParseRecord(inputs, error);
    if (!record) {
      engine.log.Error("Replay: a kept game's record cannot be read (" + error + ")");
      PageNotice::Show(root, page, root.GetString(kUnreadableKey), error, PageNotice::BottomOfStage(root));
      return;
    }
    // Handed over before the scene is loaded, and moved from, so record is spent after this.
    GameRecorder::Of(engine).Watch(std::move(*record), GameRecorder::Ending::MenuOnLeave);
    engine.LoadScene("main");
  });
  slot.AddChild(std::move(button));
}

}  // namespace Pindrake
