#pragma once
// A kept game and a folded sum as JSON. Reading checks every field: a value
// out of its range makes the whole record unreadable rather than wrong.
#include <optional>

#include <nlohmann/json_fwd.hpp>

#include "game/history/HistoryCounts.h"
#include "game/history/KeptGame.h"

namespace Pindrake::HistoryJson {

nlohmann::json FromGame(const KeptGame& game);
std::optional<KeptGame> ToGame(const nlohmann::json& doc);
nlohmann::json FromCounts(const HistoryCounts& counts);
std::optional<HistoryCounts> ToCounts(const nlohmann::json& doc);

}  // namespace Pindrake::HistoryJson
