/*
 * Writes the kept games as one CSV text, built whole in memory before ExportHistory passes it to
 * the file writer. Strike, spare and pin counts come from CountGame and the frames column from
 * BoardOf, so both describe the first bowler. Games already folded into the history's sum have no
 * row.
 */
#include "game/history/HistoryCsv.h"

#include "engine/AtomicFile.h"
#include "game/history/BoardMarks.h"

namespace Pindrake {

namespace {
// Names and values meet by position alone: a column added here needs its value at the same place
// in HistoryCsv's `fields`.
constexpr const char* kColumns[] = {"date",    "mode",   "opponent",      "alley",  "ball", "score",
                                    "strikes", "spares", "firstBallPins", "frames", "seed"};

// "X 9/ 7-2 ... X9/": the first bowler's marks, frame by frame.
std::string FramesText(const KeptGame& game) {
  if (game.bowlers.empty()) return {};
  std::string text;
  for (const auto& frame : BoardOf(game.bowlers.front().balls)) {
    if (!text.empty()) text += ' ';
    for (const auto& mark : frame.marks) text += mark;
  }
  return text;
}
}  // namespace

std::string CsvField(const std::string& text) {
  // Commas, quotes and line breaks would otherwise end or split the field; other text goes out
  // unchanged.
  if (text.find_first_of(",\"\r\n") == std::string::npos) return text;
  std::string quoted = "\"";
  for (char c : text) {
    // A quote inside a quoted field is doubled: a "b" becomes "a ""b""".
    if (c == '"') quoted += '"';
    quoted += c;
  }
  return quoted + "\"";
}

std::string HistoryCsv(const GameHistory& history) {
  std::string csv;
  // Compares pointers, not text, which is enough to tell the first entry from the rest and leave
  // out its comma.
  for (const char* column : kColumns) csv += std::string(column == kColumns[0] ? "" : ",") + column;
  csv += "\r\n";
  for (const auto& game : history.games()) {
    const HistoryCounts c = CountGame(game);
    const std::string fields[] = {game.date,
                                  ModeName(game.mode),
                                  game.opponent,
                                  std::to_string(game.alley),
                                  std::to_string(game.ball),
                                  std::to_string(game.score()),
                                  std::to_string(c.strikes),
                                  std::to_string(c.spares),
                                  std::to_string(c.firstBallPins),
                                  FramesText(game),
                                  std::to_string(game.seed)};
    // Each value passes through CsvField, as the opponent's name may hold a comma or a quote.
    for (size_t i = 0; i < std::size(fields); ++i) csv += (i ? "," : "") + CsvField(fields[i]);
    csv += "\r\n";
  }
  return csv;
}

bool ExportHistory(const GameHistory& history, const std::filesystem::path& file, std::string& why) {
  return engine::WriteFileAtomically(file, HistoryCsv(history), why);
}

}  // namespace Pindrake
