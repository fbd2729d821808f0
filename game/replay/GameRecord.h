#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/Engine.h"
#include "engine/Prefs.h"

namespace Pindrake {

// One kept game, enough to play it again exactly: the seed and clocks it
// started from, the set-up it read, every input in simulated time (script
// lines, times from the game's start) and, to catch a replay that no longer
// matches, the pins left standing after each ball.
//
// As text it is a script: the game's data rides in comment lines, so the file
// also reads as plain input for --script.
struct GameRecord {
  // Bumped when the text's layout changes.
  static constexpr int kFormat = 1;

  struct Ball {
    int bowler = 0;             // 0-based
    std::vector<int> standing;  // pin numbers 1-10 still up after the ball
    bool operator==(const Ball&) const = default;
  };

  int format = kFormat;
  std::string version;  // of the game that played it
  uint32_t seed = 0;
  int width = 540, height = 960;
  engine::Engine::Clock clock;
  std::vector<std::pair<std::string, engine::Prefs::Value>> setup;
  // Which in-game helps had been put away before the game began.
  bool helpSeenSingle = false, helpSeenMultiplayer = false;
  std::vector<Ball> balls;
  std::vector<std::string> inputs;  // script lines
};

std::string RecordText(const GameRecord& record);
// The inputs alone, as the script the record's text carries.
std::string RecordInputs(const GameRecord& record);
// Reads a record's text; on failure `error` names the first bad line.
std::optional<GameRecord> ParseRecord(const std::string& text, std::string& error);
// "2, 4, 7" or "none".
std::string PinList(const std::vector<int>& pins);

// The version this build writes into its records.
const char* GameVersion();

}  // namespace Pindrake
