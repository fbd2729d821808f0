/*
 * Converts games and folded counts to JSON objects and back. Writing takes the values as they are;
 * reading goes through small helpers that check presence, type and range, and the first failure
 * makes ToGame or ToCounts return nothing. Writer and reader share the key constants, so the two
 * sides agree on spelling. GameHistory puts each record on a line of its own.
 */
#include "game/history/HistoryJson.h"

#include <array>
#include <cstdint>
#include <limits>
#include <string>

#include <nlohmann/json.hpp>

namespace Pindrake::HistoryJson {

using nlohmann::json;

namespace {
// Field names as the file spells them.
namespace F {
// Lines already saved carry these spellings, and ToGame requires the fields: a changed one makes
// earlier games unreadable.
constexpr const char* date = "date";
constexpr const char* mode = "mode";
constexpr const char* opponent = "opponent";
constexpr const char* alley = "alley";
constexpr const char* ball = "ball";
constexpr const char* seed = "seed";
constexpr const char* inputs = "inputs";
constexpr const char* bowlers = "bowlers";
constexpr const char* name = "name";
constexpr const char* score = "score";
constexpr const char* balls = "balls";
}  // namespace F

// Nine frames of two balls and a tenth of three: 18 + 3 = 21.
constexpr int kMostBallsInAGame = 21;
constexpr int kPerfectGame = 300;
constexpr size_t kMostBowlers = 4;

// Range limits are inclusive. On false, `out` may already hold a value that was out of range, so
// callers must not use it.
bool ReadInt(const json& doc, const char* key, std::int64_t low, std::int64_t high, std::int64_t& out) {
  auto it = doc.find(key);
  if (it == doc.end() || !it->is_number_integer()) return false;
  // The library stores large positive numbers as unsigned. Read as signed, 2^64 - 1 would turn
  // into -1 and be judged by the wrong value.
  if (it->is_number_unsigned() && it->get<std::uint64_t>() > std::uint64_t(std::numeric_limits<std::int64_t>::max()))
    return false;
  out = it->get<std::int64_t>();
  return out >= low && out <= high;
}

// For fields narrower than 64 bits. The range is tested on the wide value before the cast, so
// `low` and `high` must fit T for the cast to keep the number; on failure `out` stays as it was.
template <class T>
bool ReadInt(const json& doc, const char* key, std::int64_t low, std::int64_t high, T& out) {
  std::int64_t v = 0;
  // `v` is exactly an int64, so this picks the plain overload above and does not call itself.
  if (!ReadInt(doc, key, low, high, v)) return false;
  out = static_cast<T>(v);
  return true;
}

// An empty string is accepted; a missing key or another type is not, and then `out` is left alone.
bool ReadText(const json& doc, const char* key, std::string& out) {
  auto it = doc.find(key);
  if (it == doc.end() || !it->is_string()) return false;
  out = it->get<std::string>();
  return true;
}

// A ball is [frame, ball, down, pins left as bits].
std::optional<KeptBall> ToBall(const json& doc) {
  // The four values have no names, so their order must match what FromGame writes.
  if (!doc.is_array() || doc.size() != 4) return std::nullopt;
  std::array<std::int64_t, 4> v{};
  for (size_t i = 0; i < v.size(); ++i) {
    const bool huge = doc[i].is_number_unsigned() && doc[i].get<std::uint64_t>() > 1000u;
    if (!doc[i].is_number_integer() || huge) return std::nullopt;
    v[i] = doc[i].get<std::int64_t>();
  }
  // Only the tenth frame may have a third ball: frame 10, ball 3 passes this test, frame 9, ball 3
  // does not.
  if (v[0] < 1 || v[0] > 10 || v[1] < 1 || v[1] > (v[0] == 10 ? 3 : 2) || v[2] < 0 || v[2] > 10 || v[3] < 0 ||
      v[3] > kFullRack)
    return std::nullopt;
  KeptBall b{int(v[0]), int(v[1]), int(v[2]), PinMask(v[3])};
  return b;
}

// A bowler is read whole or not at all, since marks and totals are worked out from the complete
// run of balls.
std::optional<KeptBowler> ToBowler(const json& doc) {
  KeptBowler bowler;
  if (!doc.is_object() || !ReadText(doc, F::name, bowler.name) ||
      !ReadInt(doc, F::score, 0, kPerfectGame, bowler.score))
    return std::nullopt;
  auto balls = doc.find(F::balls);
  if (balls == doc.end() || !balls->is_array() || balls->size() > kMostBallsInAGame) return std::nullopt;
  for (const auto& b : *balls) {
    auto ball = ToBall(b);
    // One unreadable ball gives up the bowler, and through ToGame the game; skipping it would
    // shift the balls that count towards strikes and spares.
    if (!ball) return std::nullopt;
    bowler.balls.push_back(*ball);
  }
  return bowler;
}
}  // namespace

json FromGame(const KeptGame& game) {
  json bowlers = json::array();
  for (const auto& bowler : game.bowlers) {
    // Made an array explicitly: a default json value is null, and a bowler without balls would
    // then fail ToBowler's is_array test.
    json balls = json::array();
    // Four plain numbers in braces become an array, here in the order ToBall expects. The mask is
    // widened to int so that it is written as a number.
    for (const auto& b : bowler.balls) balls.push_back({b.frame, b.ball, b.down, int(b.left)});
    bowlers.push_back({{F::name, bowler.name}, {F::score, bowler.score}, {F::balls, std::move(balls)}});
  }
  // Braces holding only pairs that start with a string become an object, not an array.
  return {{F::date, game.date},         {F::mode, ModeName(game.mode)},
          {F::opponent, game.opponent}, {F::alley, game.alley},
          {F::ball, game.ball},         {F::seed, game.seed},
          {F::inputs, game.inputs},     {F::bowlers, std::move(bowlers)}};
}

std::optional<KeptGame> ToGame(const json& doc) {
  KeptGame game;
  std::string mode;
  // The tests run left to right and stop at the first failure, so `mode` is filled before
  // ModeFromName looks at it. The upper limits are those of the types the fields are read into.
  if (!doc.is_object() || !ReadText(doc, F::date, game.date) || !ReadText(doc, F::mode, mode) ||
      !ModeFromName(mode, game.mode) || !ReadText(doc, F::opponent, game.opponent) ||
      !ReadInt(doc, F::alley, 0, std::numeric_limits<int>::max(), game.alley) ||
      !ReadInt(doc, F::ball, 0, std::numeric_limits<int>::max(), game.ball) ||
      !ReadInt(doc, F::seed, 0, std::numeric_limits<std::uint32_t>::max(), game.seed) ||
      !ReadText(doc, F::inputs, game.inputs))
    return std::nullopt;
  auto bowlers = doc.find(F::bowlers);
  // At least one bowler is required, because the statistics and the CSV are drawn from the first.
  if (bowlers == doc.end() || !bowlers->is_array() || bowlers->empty() || bowlers->size() > kMostBowlers)
    return std::nullopt;
  for (const auto& b : *bowlers) {
    auto bowler = ToBowler(b);
    if (!bowler) return std::nullopt;
    game.bowlers.push_back(std::move(*bowler));
  }
  return game;
}

namespace {
namespace C {
// Like the names in F, these are part of the saved format: ToCounts rejects a sum that lacks one,
// and the history then starts its sum again.
constexpr const char* games = "games";
constexpr const char* points = "points";
constexpr const char* bestScore = "bestScore";
constexpr const char* firstBalls = "firstBalls";
constexpr const char* firstBallPins = "firstBallPins";
constexpr const char* strikes = "strikes";
constexpr const char* spareChances = "spareChances";
constexpr const char* spares = "spares";
constexpr const char* splitChances = "splitChances";
constexpr const char* splitsConverted = "splitsConverted";
constexpr const char* leftStanding = "leftStanding";
constexpr const char* singlePinChances = "singlePinChances";
constexpr const char* singlePinsMade = "singlePinsMade";
}  // namespace C

// The counts are held as int, so a larger number could not be stored unchanged.
constexpr std::int64_t kMostCount = std::numeric_limits<int>::max();

// Reads one number per pin and insists on exactly ten. On false `out` may be partly filled;
// ToCounts then drops the whole record.
bool ReadPins(const json& doc, const char* key, std::array<int, 10>& out) {
  auto it = doc.find(key);
  if (it == doc.end() || !it->is_array() || it->size() != out.size()) return false;
  for (size_t i = 0; i < out.size(); ++i) {
    const json& v = (*it)[i];
    // An unsigned number too large for int64 turns negative when read as signed, so the test for
    // below zero catches it too.
    if (!v.is_number_integer() || v.get<std::int64_t>() < 0 || v.get<std::int64_t>() > kMostCount) return false;
    out[i] = v.get<int>();
  }
  return true;
}
}  // namespace

json FromCounts(const HistoryCounts& c) {
  // The three per-pin arrays become JSON arrays of ten numbers, index 0 for pin 1, which is the
  // form ReadPins takes.
  return {{C::games, c.games},
          {C::points, c.points},
          {C::bestScore, c.bestScore},
          {C::firstBalls, c.firstBalls},
          {C::firstBallPins, c.firstBallPins},
          {C::strikes, c.strikes},
          {C::spareChances, c.spareChances},
          {C::spares, c.spares},
          {C::splitChances, c.splitChances},
          {C::splitsConverted, c.splitsConverted},
          {C::leftStanding, c.leftStanding},
          {C::singlePinChances, c.singlePinChances},
          {C::singlePinsMade, c.singlePinsMade}};
}

std::optional<HistoryCounts> ToCounts(const json& doc) {
  HistoryCounts c;
  // Half the int64 range leaves room for adding the kept games' points to a sum read from the
  // file: two values at this limit still fit together.
  constexpr std::int64_t kMostPoints = std::numeric_limits<std::int64_t>::max() / 2;
  // No field is optional. A sum with some counts missing would mix totals taken over different
  // games and distort the rates.
  if (!doc.is_object() || !ReadInt(doc, C::games, 0, kMostCount, c.games) ||
      !ReadInt(doc, C::points, 0, kMostPoints, c.points) || !ReadInt(doc, C::bestScore, 0, kPerfectGame, c.bestScore) ||
      !ReadInt(doc, C::firstBalls, 0, kMostCount, c.firstBalls) ||
      !ReadInt(doc, C::firstBallPins, 0, kMostPoints, c.firstBallPins) ||
      !ReadInt(doc, C::strikes, 0, kMostCount, c.strikes) ||
      !ReadInt(doc, C::spareChances, 0, kMostCount, c.spareChances) ||
      !ReadInt(doc, C::spares, 0, kMostCount, c.spares) ||
      !ReadInt(doc, C::splitChances, 0, kMostCount, c.splitChances) ||
      !ReadInt(doc, C::splitsConverted, 0, kMostCount, c.splitsConverted) ||
      !ReadPins(doc, C::leftStanding, c.leftStanding) || !ReadPins(doc, C::singlePinChances, c.singlePinChances) ||
      !ReadPins(doc, C::singlePinsMade, c.singlePinsMade))
    return std::nullopt;
  return c;
}

}  // namespace Pindrake::HistoryJson
