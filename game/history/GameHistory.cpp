/*
 * Holds recent games one by one and older ones as a single sum, and turns both into lines of JSON
 * and back. Loading goes through Add as well, so a text with too many games is folded down just as
 * during play. The line with the sum has to come before the games.
 */
#include "game/history/GameHistory.h"

#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/Log.h"
#include "game/history/HistoryJson.h"

namespace Pindrake {

using nlohmann::json;

namespace {
constexpr const char* kFormatKey = "pindrakeHistory";
constexpr int kFormat = 1;
constexpr const char* kFoldedKey = "folded";
}  // namespace

void GameHistory::Add(KeptGame game) {
  _games.push_back(std::move(game));
  while (_games.size() > kGamesKept) {
    // Counted before the pop, which destroys the game.
    _folded += CountGame(_games.front());
    _games.pop_front();
  }
}

HistoryCounts GameHistory::AllTime() const {
  HistoryCounts all = _folded;
  all += CountLatest(_games, _games.size());
  return all;
}

std::string GameHistory::ToText() const {
  // Text that is not UTF-8 (a name typed on some device) is written with
  // replacement marks rather than losing the game.
  constexpr auto kReplace = json::error_handler_t::replace;
  std::string text =
      json{{kFormatKey, kFormat}, {kFoldedKey, HistoryJson::FromCounts(_folded)}}.dump(-1, ' ', false, kReplace);
  text += '\n';
  for (const auto& game : _games) {
    text += HistoryJson::FromGame(game).dump(-1, ' ', false, kReplace);
    text += '\n';
  }
  return text;
}

GameHistory GameHistory::FromText(const std::string& text, engine::Log& log, int* damaged) {
  GameHistory history;
  int bad = 0;
  std::istringstream lines(text);
  std::string line;
  for (int number = 1; std::getline(lines, line); ++number) {
    if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
    // Parsing without exceptions: a broken line yields a discarded value, which is no object and
    // so ends up in the damaged branch below.
    const json doc = json::parse(line, nullptr, false);
    if (doc.is_object() && doc.contains(kFormatKey)) {
      if (auto folded = doc.contains(kFoldedKey) ? HistoryJson::ToCounts(doc[kFoldedKey]) : std::nullopt) {
        // Assigned, not added: games that Add had folded before this line would drop out of the
        // sum.
        history._folded = *folded;
        continue;
      }
      log.Warning("history: line " + std::to_string(number) +
                  " (the games no longer kept) is damaged; their sum starts again");
      ++bad;
      continue;
    }
    if (auto game = HistoryJson::ToGame(doc)) {
      history.Add(std::move(*game));
      continue;
    }
    log.Warning("history: line " + std::to_string(number) + " is damaged; that game is left out, the others are kept");
    ++bad;
  }
  if (damaged) *damaged = bad;
  return history;
}

}  // namespace Pindrake
