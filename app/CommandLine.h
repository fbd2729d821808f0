#pragma once
#include <optional>
#include <string>
#include <vector>

namespace app {

struct Options {
  bool headless = false;
  bool help = false;
  long frames = -1;  // -1: until quit
  unsigned seed = 1;
  bool seedGiven = false;
  std::string prefsDir;
  std::string language;
  std::string scene;
  std::string script;
  std::string replay;  // a kept game to watch again
  std::string screenshot;
  std::string exportHistory;  // write the history as CSV there, then exit
  int width = 540;
  int height = 960;
  bool sizeGiven = false;  // --size: the remembered window size does not apply
  // Measured frame rates reported in turn instead of the real ones (the lane's frame-rate guard).
  std::vector<float> frameRates;
};

// Returns the options, or sets `error` to one line naming the problem.
std::optional<Options> ParseCommandLine(int argc, char** argv, std::string& error);
const char* UsageText();

}  // namespace app
