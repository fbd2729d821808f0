#include "app/CommandLine.h"

#include <cerrno>
#include <cstdlib>

#include "engine/Log.h"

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
         "  --screenshot FILE   write the last frame as PNG\n"
         "  --size WxH          window size in pixels (default 540x960)\n"
         "  --help              this text\n";
}

namespace {
bool ToLong(const std::string& s, long& out) {
  if (s.empty()) return false;
  errno = 0;
  char* end = nullptr;
  out = std::strtol(s.c_str(), &end, 10);
  return errno == 0 && end && *end == '\0';
}
}  // namespace

std::optional<Options> ParseCommandLine(int argc, char** argv, std::string& error) {
  Options o;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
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
      o.help = true;
    } else if (arg == "--frames") {
      long n;
      if (!value(v)) return std::nullopt;
      if (!ToLong(v, n) || n < 1) { error = "--frames needs a positive whole number, got \"" + engine::Printable(v) + "\""; return std::nullopt; }
      o.frames = n;
    } else if (arg == "--seed") {
      long n;
      if (!value(v)) return std::nullopt;
      if (!ToLong(v, n) || n < 0 || n > 0xffffffffL) { error = "--seed needs a whole number from 0 to 4294967295, got \"" + engine::Printable(v) + "\""; return std::nullopt; }
      o.seed = static_cast<unsigned>(n);
      o.seedGiven = true;
    } else if (arg == "--prefs") {
      if (!value(o.prefsDir)) return std::nullopt;
    } else if (arg == "--lang") {
      if (!value(o.language)) return std::nullopt;
    } else if (arg == "--scene") {
      if (!value(o.scene)) return std::nullopt;
    } else if (arg == "--script") {
      if (!value(o.script)) return std::nullopt;
    } else if (arg == "--screenshot") {
      if (!value(o.screenshot)) return std::nullopt;
    } else if (arg == "--size") {
      if (!value(v)) return std::nullopt;
      const auto x = v.find('x');
      long w, h;
      if (x == std::string::npos || !ToLong(v.substr(0, x), w) || !ToLong(v.substr(x + 1), h) || w < 64 || h < 64 ||
          w > 8192 || h > 8192) {
        error = "--size needs WIDTHxHEIGHT between 64 and 8192, got \"" + engine::Printable(v) + "\"";
        return std::nullopt;
      }
      o.width = static_cast<int>(w);
      o.height = static_cast<int>(h);
    } else {
      error = "unknown option \"" + engine::Printable(arg) + "\" (try --help)";
      return std::nullopt;
    }
  }
  return o;
}

}  // namespace app
