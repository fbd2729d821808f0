/*
 * Keeps one folder's history in memory and in step with its file. Both history() and Keep first
 * call LoadIfFolderChanged, which compares the preferences' current path with the one last loaded,
 * so a switch of folder is noticed at the next use. An empty path means no preferences are open:
 * the history is then empty and Keep refuses games.
 */
#include "game/history/HistoryStore.h"

#include <chrono>
#include <utility>

#include "engine/AtomicFile.h"
#include "engine/BoundedFile.h"
#include "engine/Engine.h"

namespace Pindrake {

namespace fs = std::filesystem;

HistoryStore& HistoryStore::Of(engine::Engine& engine) { return engine.System<HistoryStore>(); }

fs::path HistoryStore::FileOf(const engine::Prefs& prefs) {
  return prefs.isOpen() ? prefs.file().parent_path() / kHistoryFileName : fs::path();
}

const GameHistory& HistoryStore::history() {
  LoadIfFolderChanged();
  return _history;
}

void HistoryStore::LoadIfFolderChanged() {
  const fs::path file = FileOf(_engine.prefs);
  if (file == _file) return;
  _file = file;
  // Emptied before the early returns below, so games of the previous folder never show under the
  // new one.
  _history = GameHistory();
  if (_file.empty()) return;
  auto& log = _engine.log;
  // The preferences hold the folder's lock: no other save of this file runs.
  if (!_engine.prefs.readOnly()) engine::RemoveTornSaves(_file, log, "history");
  std::error_code ec;
  // No file yet is the ordinary first run: an empty history and nothing logged.
  if (!fs::exists(_file, ec)) return;
  std::string why;
  const auto text = engine::ReadBoundedFile(_file, engine::kHistoryFileCap, why);
  if (!text) {
    log.Error("history: " + _file.string() + " cannot be read (" + why + "); starting a new history");
    return;
  }
  int damaged = 0;
  _history = GameHistory::FromText(*text, log, &damaged);
  if (damaged == 0 || _engine.prefs.readOnly()) return;
  // The next write leaves the damaged lines out: keep the file as it was.
  const auto stamp =
      std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
  fs::path aside = _file;
  aside += ".unreadable-" + std::to_string(stamp);
  fs::copy_file(_file, aside, fs::copy_options::overwrite_existing, ec);
  log.Error("history: " + _file.string() + " has " + std::to_string(damaged) + " damaged line(s); kept " +
            std::to_string(_history.games().size()) + " games, a copy of the file as it was is " + aside.string() +
            (ec ? " (copy failed: " + ec.message() + ")" : ""));
}

bool HistoryStore::Keep(KeptGame game) {
  LoadIfFolderChanged();
  if (_file.empty()) return false;
  // The game joins the history in memory even when Write then fails or the folder is read-only, so
  // it can still be shown this session.
  _history.Add(std::move(game));
  return Write();
}

bool HistoryStore::Write() {
  if (_engine.prefs.readOnly()) return false;
  std::string why;
  // The exchange clears the test flag as it is read, so just one write is made to fail.
  if (engine::WriteFileAtomically(_file, _history.ToText(), why, std::exchange(_failBeforeRename, false))) return true;
  _engine.log.Error("history: " + why);
  return false;
}

}  // namespace Pindrake
