#pragma once
#include <filesystem>
#include <string>

#include "app/CommandLine.h"
#include "game/replay/GameRecord.h"

namespace engine {
class Engine;
}

namespace app {

// --replay: the kept game read from its file and the run shaped to it (the
// size it was bowled at, a private preferences folder so watching it keeps
// nothing, an end to the run).
class ReplayRun {
 public:
  ~ReplayRun();
  // Reads the file and adjusts `options`; on failure `error` is one line.
  bool Prepare(Options& options, std::string& error);
  // Before the first scene: the game scene will play the record.
  void Start(engine::Engine& engine, const Options& options);
  // The run's exit code once it is over: 0 when every ball fell as recorded.
  int Finish(engine::Engine& engine, const Options& options, int code) const;

 private:
  Pindrake::GameRecord _record;
  std::filesystem::path _prefsDir;
  bool _quitAtEnd = false;  // nobody watches: the run ends with the game or its first mismatch
};

}  // namespace app
