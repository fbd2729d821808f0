/*
 * Turns argv into Options, or stops at the first argument it cannot take and puts one line in
 * `error`. ParseCommandLine walks the arguments once from left to right, and an option that needs
 * a value uses up the argument after it. Given twice, an option keeps its last value. Numbers are
 * checked for range before they are narrowed or stored, and the clash between --replay and other
 * options is judged only after the walk, so the order of options does not matter.
 */
#include "app/CommandLine.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>

#include "engine/Log.h"
#include "engine/StrictNumbers.h"

namespace app {

const char* UsageText() {
  return "usage: pindrake [options]\n"
         "  --headless          run without a window, simulated time, as fast as possible\n"
         "  --frames N          stop after N frames\n"
         "  --seed N            seed of the shared random generator\n"
         "  --prefs DIR         folder of the preferences file\n"
         "  --lang NAME         device language name (default from LANG)\n"
         "  --scene NAME        first scene to load\n"
         "  --script FILE       timed touches and keys (see README)\n"
         "  --replay FILE       watch a game saved by Save Replay again\n"
         "  --screenshot FILE   write the last frame as PNG\n"
         "  --size WxH          window size in pixels (default 540x960, or the size it last had)\n"
         "  --frame-rate LIST   frame rates the lane's guard measures, in turn (\"24\" or \"30,30,30,30,24\")\n"
         "  --export-history FILE  write the kept games (of --prefs DIR) as CSV to FILE and exit\n"
         "  --help              this text\n";
}

namespace {
// An 8K picture, either way up; a larger one would take gigabytes of buffers.
constexpr long kSmallestSide = 64, kLargestSide = 7680, kLargestArea = 7680L * 4320L;

bool ToLong(const std::string& s, long& out) { return engine::ParseDigits(s, out); }

// Comma-separated rates above 0 and up to 1000 frames a second.
bool ToRates(const std::string& s, std::vector<float>& out) {
  // A second --frame-rate replaces the first list instead of adding to it.
  out.clear();
  size_t start = 0;
  // `<=` gives a trailing comma one more, empty item, which is refused: "24," has size 3 and start
  // becomes 3 after the first item. "30,24" has size 5 and start ends at 6, which leaves the loop.
  while (start <= s.size()) {
    const size_t comma = std::min(s.find(',', start), s.size());
    const std::string item = s.substr(start, comma - start);
    if (item.empty()) return false;
    float rate = 0.0f;
    // Written as a negated range so that a NaN, which fails each comparison, is refused too.
    if (!engine::ParseDecimal(item, rate) || !(rate > 0.0f && rate <= 1000.0f)) return false;
    out.push_back(rate);
    start = comma + 1;
  }
  return !out.empty();
}
}  // namespace

std::optional<Options> ParseCommandLine(int argc, char** argv, std::string& error) {
  Options o;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    // Takes the next argument whatever it looks like, so "--prefs --headless" names a folder
    // "--headless". Advancing the loop's own `i` keeps the value from being read as an option in
    // the next round.
    auto value = [&](std::string& out) {
      if (i + 1 >= argc) {
        error = arg + " needs a value";
        return false;
      }
      out = argv[++i];
      if (out.empty()) {
        error = arg + " needs a value, got an empty one";
        return false;
      }
      return true;
    };
    std::string v;
    if (arg == "--headless") {
      o.headless = true;
    } else if (arg == "--help" || arg == "-h") {
      // Parsing goes on after --help, so a bad argument later in the line still ends in an error
      // instead of the help text.
      o.help = true;
    } else if (arg == "--frames") {
      long n;
      if (!value(v)) return std::nullopt;
      // Zero is refused, which leaves `frames` either at least 1 or at its default -1, the two
      // cases the runners tell apart.
      if (!ToLong(v, n) || n < 1) { error = "--frames needs a positive whole number, got \"" + engine::Printable(v) + "\""; return std::nullopt; }
      o.frames = n;
    } else if (arg == "--seed") {
      long n;
      if (!value(v)) return std::nullopt;
      if (!ToLong(v, n) || n < 0 || n > 0xffffffffL) { error = "--seed needs a whole number from 0 to 4294967295, got \"" + engine::Printable(v) + "\""; return std::nullopt; }
      o.seed = static_cast<unsigned>(n);
      // Needed because 1 is both the default and a seed someone can ask for; main() seeds from the
      // clock when this is false.
      o.seedGiven = true;
    } else if (arg == "--prefs") {
      if (!value(o.prefsDir)) return std::nullopt;
    } else if (arg == "--lang") {
      if (!value(o.language)) return std::nullopt;
    } else if (arg == "--scene") {
      if (!value(o.scene)) return std::nullopt;
    } else if (arg == "--script") {
      if (!value(o.script)) return std::nullopt;
    } else if (arg == "--export-history") {
      if (!value(o.exportHistory)) return std::nullopt;
    } else if (arg == "--replay") {
      if (!value(o.replay)) return std::nullopt;
    } else if (arg == "--screenshot") {
      if (!value(o.screenshot)) return std::nullopt;
    } else if (arg == "--size") {
      if (!value(v)) return std::nullopt;
      const auto x = v.find('x');
      long w, h;
      // The order of the tests matters: both sides must parse before they are compared, and both
      // are capped before they are multiplied, so w * h is at most 7680 * 7680 = 58982400. That
      // square passes the side limits but not the area limit of 33177600.
      if (x == std::string::npos || !ToLong(v.substr(0, x), w) || !ToLong(v.substr(x + 1), h) || w < kSmallestSide ||
          h < kSmallestSide || w > kLargestSide || h > kLargestSide || w * h > kLargestArea) {
        error = "--size needs WIDTHxHEIGHT, each from 64 to 7680 and 7680x4320 pixels at most, got \"" +
                engine::Printable(v) + "\"";
        return std::nullopt;
      }
      o.width = static_cast<int>(w);
      o.height = static_cast<int>(h);
      o.sizeGiven = true;
    } else if (arg == "--frame-rate") {
      if (!value(v)) return std::nullopt;
      if (!ToRates(v, o.frameRates)) {
        error = "--frame-rate needs frame rates above 0 and up to 1000, separated by commas, got \"" +
                engine::Printable(v) + "\"";
        return std::nullopt;
      }
    } else {
      error = "unknown option \"" + engine::Printable(arg) + "\" (try --help)";
      return std::nullopt;
    }
  }
  // An empty string stands for "not given" here, which holds because value() refuses empty values.
  if (!o.replay.empty() && (!o.script.empty() || !o.scene.empty())) {
    error = "--replay plays a kept game by itself; it takes no --script or --scene";
    return std::nullopt;
  }
  return o;
}

}  // namespace app
