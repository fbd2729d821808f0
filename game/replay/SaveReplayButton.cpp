/*
 * Puts a button on a result page that writes the last game's record to a new text file beside the
 * preferences file. AddIfBowled decides while the page is being built whether the button appears
 * at all. On release, its second handler fetches the record again, passes it to Write and shows a
 * notice with either the path or the error.
 */
#include "game/replay/SaveReplayButton.h"

#include <ctime>

#include "engine/AtomicFile.h"
#include "engine/Engine.h"
#include "game/menus/MenuMain.h"
#include "game/menus/PageNotice.h"
#include "game/menus/PageWidgets.h"
#include "game/replay/GameRecorder.h"
#include "game/throw/Audio.h"

namespace Pindrake {

namespace {

std::string Stamp() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char buffer[32];
  std::strftime(buffer, sizeof buffer, "%Y%m%d-%H%M%S", &local);
  return buffer;
}

}  // namespace

std::filesystem::path SaveReplayButton::Write(const GameRecord& record, const std::filesystem::path& folder,
                                              std::string& error) {
  // With an error_code these filesystem calls report failure without throwing.
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  const std::string base = "replay-" + Stamp();
  // Two saves in one second keep both.
  std::filesystem::path file = folder / (base + ".txt");
  // The first name carries no number, so a second save within the same second ends in -2 and a
  // third in -3.
  for (int n = 2; std::filesystem::exists(file, ec) && n < 100; ++n)
    file = folder / (base + "-" + std::to_string(n) + ".txt");
  if (!engine::WriteFileAtomically(file, RecordText(record), error)) return {};
  return file;
}

void SaveReplayButton::AddIfBowled(MenuMain& root, engine::ui::Node& page, const engine::ui::Node& above) {
  auto& e = root.engine();
  const auto& recorder = GameRecorder::Of(e);
  // The preferences must be open because their file's folder is where the record goes.
  if (!recorder.lastGame() || recorder.watchedToTheEnd() || !e.prefs.isOpen()) return;
  auto* button = page.AddChild(PageWidgets::MakeMenuButton(root, kTextKey));
  button->name = kName;
  button->scale = glm::vec2(kScale);
  button->SetPosition(above.x(), above.y() - 0.5f * above.height() - kGap - 0.5f * button->height());
  button->AddReleaseHandler([&root](engine::ui::Button& b) { root.audio().HandleMenuButtonAudioRelease(b); });
  button->AddReleaseHandler([&root, &page](engine::ui::Button&) {
    auto& engine = root.engine();
    const auto& record = GameRecorder::Of(engine).lastGame();
    // The record is looked up at the press, not captured, so it may be gone by now.
    if (!record) return;
    std::string error;
    const auto file = Write(*record, engine.prefs.file().parent_path(), error);
    const float bottom = PageNotice::BottomOfStage(root);
    if (file.empty()) {
      engine.log.Error("Replay: cannot save (" + error + ")");
      PageNotice::Show(root, page, root.GetString(kNotSavedKey), error, bottom);
      return;
    }
    engine.log.Info("Replay: saved to " + file.string());
    PageNotice::Show(root, page, root.GetString(kSavedKey), file.string(), bottom);
  });
}

}  // namespace Pindrake
