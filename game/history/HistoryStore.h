#pragma once
// The history of the preferences folder in use, as the game reads and adds to
// it: history.json beside prefs.json, read on first use, written whole and
// atomically after every game it keeps. A folder another game holds is read,
// never written.
#include <filesystem>
#include <string>

#include "engine/EngineSystem.h"
#include "game/history/GameHistory.h"

namespace engine {
class Engine;
class Prefs;
}  // namespace engine

namespace Pindrake {

inline constexpr const char* kHistoryFileName = "history.json";

class HistoryStore : public engine::EngineSystem {
 public:
  explicit HistoryStore(engine::Engine& engine) : _engine(engine) {}
  static HistoryStore& Of(engine::Engine& engine);

  // The history file of `prefs`' folder.
  static std::filesystem::path FileOf(const engine::Prefs& prefs);

  // The kept games of the folder now open (read again when the folder changed).
  const GameHistory& history();
  // Keeps a finished game and writes the file; false (and logged) when it could not be written.
  bool Keep(KeptGame game);

  // Test hook: the next write stops after its temporary file, before the rename.
  void FailNextWriteBeforeRename() { _failBeforeRename = true; }

 private:
  void LoadIfFolderChanged();
  bool Write();

  engine::Engine& _engine;
  std::filesystem::path _file;  // what `_history` was read from
  GameHistory _history;
  bool _failBeforeRename = false;
};

}  // namespace Pindrake
