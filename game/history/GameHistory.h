#pragma once
// The kept games, oldest first, and the sum of those folded away, as the
// history file holds them: a first line with the folded sum, then one line per
// game, so a damaged line costs that game alone.
#include <cstddef>
#include <deque>
#include <string>

#include "game/history/HistoryCounts.h"
#include "game/history/KeptGame.h"

namespace engine {
class Log;
}

namespace Pindrake {

class GameHistory {
 public:
  static constexpr size_t kGamesKept = 1000;

  // Keeps `game` as the newest; beyond kGamesKept the oldest is folded into the sum.
  void Add(KeptGame game);
  const std::deque<KeptGame>& games() const { return _games; }
  const HistoryCounts& folded() const { return _folded; }
  // Every game ever kept: the folded sum and the kept games.
  HistoryCounts AllTime() const;

  std::string ToText() const;
  // Reads what it can: a damaged line is logged and left out. `damaged` counts those lines.
  static GameHistory FromText(const std::string& text, engine::Log& log, int* damaged = nullptr);

 private:
  std::deque<KeptGame> _games;
  HistoryCounts _folded;
};

}  // namespace Pindrake
