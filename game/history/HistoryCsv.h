#pragma once
// The history as a spreadsheet reads it: one row per kept game, oldest first,
// under a row of column names; fields quoted where they need it.
#include <filesystem>
#include <string>

#include "game/history/GameHistory.h"

namespace Pindrake {

inline constexpr const char* kHistoryCsvName = "history.csv";

// date, mode, opponent, alley, ball, score, strikes, spares, first-ball pins, frames (as marked), seed.
std::string HistoryCsv(const GameHistory& history);
// One field as CSV writes it.
std::string CsvField(const std::string& text);

// Writes the CSV as `file`; false with `why` set when it could not.
bool ExportHistory(const GameHistory& history, const std::filesystem::path& file, std::string& why);

}  // namespace Pindrake
