/*
 * Turns a GameRecord into text and back. RecordText writes the data as "# word values" lines and
 * then the inputs; ParseRecord walks such a text line by line, hands each "# " line to the branch
 * for its first word and gathers the rest as script. The Read helpers return false on a bad value,
 * which ParseRecord turns into an error with the line's number. What one side writes the other
 * must accept, so a change to a line's layout has to be made in both.
 */
#include "game/replay/GameRecord.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/Log.h"
#include "engine/StrictNumbers.h"
#include "engine/input/ScriptedInput.h"
#include "game/common/PreferenceKeys.h"

namespace Pindrake {

namespace {

constexpr const char* kMagic = "pindrake-record";

// Hexadecimal floating point: the clocks come back to the last bit.
std::string Exact(double value) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%a", value);
  return buffer;
}

// The whole word must be one finite number. The empty word needs its own test, as strtod would
// read nothing from it, leave `end` on the terminator and seem to succeed. "1.5x" stops at the x
// and fails, and "inf" fails isfinite.
bool ReadExact(const std::string& word, double& out) {
  if (word.empty()) return false;
  char* end = nullptr;
  out = std::strtod(word.c_str(), &end);
  return end && *end == '\0' && std::isfinite(out);
}

bool ReadWhole(const std::string& word, long& out, long most) { return engine::ParseDigits(word, out) && out <= most; }

nlohmann::json SetupJson(const GameRecord& record) {
  nlohmann::json setup = nlohmann::json::object();
  // Not a structured binding: clang 14 (the browser build's) cannot capture one.
  for (const auto& entry : record.setup) std::visit([&](const auto& v) { setup[entry.first] = v; }, entry.second);
  return setup;
}

// The JSON type picks the preference type: 3 becomes an int, 3.0 a float, "3" a text, while true,
// null or anything nested refuses the set-up. Entries before a bad one stay in `record`, which
// ParseRecord then gives up whole.
bool ReadSetup(const std::string& text, GameRecord& record) {
  const auto doc = nlohmann::json::parse(text, nullptr, false);
  if (doc.is_discarded() || !doc.is_object()) return false;
  for (const auto& [key, value] : doc.items()) {
    if (value.is_number_integer()) {
      // Read wide first, so that 2147483648 is refused and not wrapped to a negative int.
      const auto n = value.get<long long>();
      if (n < INT32_MIN || n > INT32_MAX) return false;
      record.setup.emplace_back(key, static_cast<int>(n));
    } else if (value.is_number_float()) {
      record.setup.emplace_back(key, value.get<float>());
    } else if (value.is_string()) {
      record.setup.emplace_back(key, value.get<std::string>());
    } else {
      return false;
    }
  }
  return true;
}

// "2,4,7" or "-".
std::string PinWord(const std::vector<int>& pins) {
  // A ball line must split into exactly five words at its spaces, so an empty list still needs a
  // word, and a full one may hold no spaces.
  if (pins.empty()) return "-";
  std::string out;
  for (int pin : pins) out += (out.empty() ? "" : ",") + std::to_string(pin);
  return out;
}

// Since `last` starts at 0 and each pin must exceed it, 0, repeats and falling orders are refused:
// "2,4,7" passes, "4,4" stops at the second 4.
bool ReadPins(const std::string& word, std::vector<int>& pins) {
  pins.clear();
  if (word == "-") return true;
  std::stringstream items(word);
  int last = 0;
  for (std::string item; std::getline(items, item, ',');) {
    long pin = 0;
    if (!ReadWhole(item, pin, 10) || pin <= last) return false;
    pins.push_back(static_cast<int>(pin));
    last = static_cast<int>(pin);
  }
  return !pins.empty();
}

}  // namespace

// Has to be a single word, because ParseRecord refuses a version line with a space inside the
// version.
const char* GameVersion() { return PINDRAKE_VERSION; }

std::string PinList(const std::vector<int>& pins) {
  if (pins.empty()) return "none";
  std::string out;
  for (int pin : pins) out += (out.empty() ? "" : ", ") + std::to_string(pin);
  return out;
}

std::string RecordInputs(const GameRecord& record) {
  std::string out;
  for (const auto& line : record.inputs) out += line + "\n";
  return out;
}

std::string RecordText(const GameRecord& record) {
  std::ostringstream out;
  out << "# " << kMagic << " " << record.format << "\n";
  out << "# A bowled game, to watch again with: pindrake --replay THIS_FILE\n";
  out << "# version " << record.version << "\n";
  out << "# seed " << record.seed << "\n";
  out << "# size " << record.width << " " << record.height << "\n";
  out << "# clock " << Exact(record.clock.time) << " " << Exact(record.clock.unscaledTime) << " "
      << Exact(record.clock.fixedTime) << " " << Exact(record.clock.accumulator) << " " << record.clock.frameCount
      << "\n";
  out << "# setup " << SetupJson(record).dump() << "\n";
  out << "# help " << int(record.helpSeenSingle) << " " << int(record.helpSeenMultiplayer) << "\n";
  // Numbers in the text start at 1: a first ball by bowler 0 that leaves pins 7 and 10 up is
  // written "# ball 1 bowler 1 standing 7,10".
  for (size_t i = 0; i < record.balls.size(); ++i)
    out << "# ball " << i + 1 << " bowler " << record.balls[i].bowler + 1 << " standing "
        << PinWord(record.balls[i].standing) << "\n";
  out << RecordInputs(record);
  return out.str();
}

std::optional<GameRecord> ParseRecord(const std::string& text, std::string& error) {
  GameRecord record;
  std::istringstream lines(text);
  std::string line;
  int number = 0;
  bool magic = false, seed = false, clock = false;
  std::string script;
  auto fail = [&](const std::string& why) {
    error = "line " + std::to_string(number) + ": " + why;
    return std::nullopt;
  };
  while (std::getline(lines, line)) {
    ++number;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.rfind("# ", 0) != 0) {
      script += line + "\n";
      if (!line.empty() && line[0] != '#') record.inputs.push_back(line);
      continue;
    }
    script += "\n";  // the script's line numbers stay the file's
    std::istringstream words(line.substr(2));
    std::string what;
    words >> what;
    if (number == 1) {
      long format = 0;
      std::string word;
      if (what != kMagic || !(words >> word) || !ReadWhole(word, format, 1000))
        return fail("not a game record (it starts with \"# " + std::string(kMagic) + " N\")");
      if (format > GameRecord::kFormat)
        return fail("written in record format " + std::to_string(format) + "; this game reads up to " +
                    std::to_string(GameRecord::kFormat));
      record.format = static_cast<int>(format);
      magic = true;
      continue;
    }
    std::vector<std::string> w;
    for (std::string word; words >> word;) w.push_back(word);
    long n = 0, m = 0;
    if (what == "version") {
      if (w.size() != 1) return fail("\"version\" takes one word");
      record.version = engine::Printable(w[0]);
    } else if (what == "seed") {
      if (w.size() != 1 || !ReadWhole(w[0], n, 0xffffffffL)) return fail("\"seed\" takes a whole number");
      record.seed = static_cast<uint32_t>(n);
      seed = true;
    } else if (what == "size") {
      // The lower limit also keeps StartWatching from dividing by a zero width or height.
      if (w.size() != 2 || !ReadWhole(w[0], n, 7680) || !ReadWhole(w[1], m, 7680) || n < 64 || m < 64)
        return fail("\"size\" takes a width and a height, 64 to 7680 pixels");
      record.width = static_cast<int>(n);
      record.height = static_cast<int>(m);
    } else if (what == "clock") {
      auto& c = record.clock;
      if (w.size() != 5 || !ReadExact(w[0], c.time) || !ReadExact(w[1], c.unscaledTime) ||
          !ReadExact(w[2], c.fixedTime) || !ReadExact(w[3], c.accumulator) || !ReadWhole(w[4], n, 0x7fffffffL) ||
          c.time < 0 || c.unscaledTime < 0 || c.fixedTime < 0 || c.accumulator < 0 ||
          c.unscaledTime > engine::ScriptedInput::kLatestTime * 366)
        return fail("\"clock\" takes four times and a frame count");
      c.frameCount = n;
      clock = true;
    } else if (what == "setup") {
      // Taken from the raw line, as the words in `w` have lost the spaces a text may hold.
      const auto start = line.find('{');
      if (start == std::string::npos || !ReadSetup(line.substr(start), record))
        return fail("\"setup\" takes one object of numbers and texts");
    } else if (what == "help") {
      if (w.size() != 2 || !ReadWhole(w[0], n, 1) || !ReadWhole(w[1], m, 1)) return fail("\"help\" takes two flags");
      record.helpSeenSingle = n == 1;
      record.helpSeenMultiplayer = m == 1;
    } else if (what == "ball") {
      GameRecord::Ball ball;
      // The number must be one more than the balls read so far, so a gap or a swap is refused;
      // GameRecorder matches balls by their place in this list.
      if (w.size() != 5 || w[1] != "bowler" || w[3] != "standing" || !ReadWhole(w[0], n, 100) ||
          n != static_cast<long>(record.balls.size()) + 1 || !ReadWhole(w[2], m, kMostBowlers) || m < 1 ||
          !ReadPins(w[4], ball.standing))
        return fail("\"ball\" takes its number in turn, \"bowler\" 1-4 and \"standing\" pins (1-10 rising, or -)");
      ball.bowler = static_cast<int>(m) - 1;
      record.balls.push_back(ball);
    }
    // Any other comment is a note for people.
  }
  if (!magic) return fail("not a game record (empty)");
  // The other data lines may be absent and leave GameRecord's defaults, but a default seed or
  // clock would start a different game.
  if (!seed || !clock) return fail("the record has no seed or no clock");
  // StartWatching parses the inputs again without looking at the outcome, so a bad script line has
  // to be caught here.
  engine::ScriptedInput check;
  if (auto bad = check.Parse(script)) {
    error = "line " + std::to_string(bad->line) + ": " + bad->message;
    return std::nullopt;
  }
  return record;
}

}  // namespace Pindrake
