// lanelab: throws balls through the real lane, headless, over a grid of start
// positions, aim angles and swipe classes with many seeds each, and prints
// what the pins did. It is how the lane's physics is tuned.
//
//   lanelab [--seeds N] [--x LIST] [--angle LIST] [--class LIST] [--rack N] [--spread UNITS] [--trace]
//
// LIST is comma separated; classes are straight, ltr (left to right) and rtl.
// Each seed seeds the game's generator and draws the bowler's small miss: the
// start position within +-spread units and the aim within +-spread/2 degrees.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "LaneLab.h"

namespace {

using Pindrake::SwipeDirection;

std::vector<float> Numbers(const std::string& list) {
  std::vector<float> out;
  std::stringstream in(list);
  for (std::string item; std::getline(in, item, ',');) out.push_back(std::stof(item));
  return out;
}

std::vector<SwipeDirection> Classes(const std::string& list) {
  std::vector<SwipeDirection> out;
  std::stringstream in(list);
  for (std::string item; std::getline(in, item, ',');) {
    if (item == "straight") out.push_back(SwipeDirection::Straight);
    else if (item == "ltr") out.push_back(SwipeDirection::LeftToRight);
    else if (item == "rtl") out.push_back(SwipeDirection::RightToLeft);
    else throw std::invalid_argument("unknown class " + item);
  }
  return out;
}

const char* Name(SwipeDirection d) {
  switch (d) {
    case SwipeDirection::LeftToRight: return "ltr";
    case SwipeDirection::RightToLeft: return "rtl";
    default: return "straight";
  }
}

struct Options {
  int seeds = 20;
  int rackSeeds = 100;
  float spread = 1.2f;  // one board
  bool trace = false;
  std::vector<float> xs{-12.0f, -6.0f, 0.0f, 6.0f, 12.0f};
  std::vector<float> angles{-6.0f, -3.0f, 0.0f, 3.0f, 6.0f};
  std::vector<SwipeDirection> classes{SwipeDirection::Straight, SwipeDirection::LeftToRight,
                                      SwipeDirection::RightToLeft};
};

Options Parse(int argc, char** argv) {
  Options o;
  for (int i = 1; i < argc; ++i) {
    const std::string flag = argv[i];
    if (flag == "--trace") {
      o.trace = true;
      continue;
    }
    if (i + 1 >= argc) throw std::invalid_argument(flag + " needs a value");
    const std::string value = argv[++i];
    if (flag == "--seeds") o.seeds = std::stoi(value);
    else if (flag == "--rack") o.rackSeeds = std::stoi(value);
    else if (flag == "--spread") o.spread = std::stof(value);
    else if (flag == "--x") o.xs = Numbers(value);
    else if (flag == "--angle") o.angles = Numbers(value);
    else if (flag == "--class") o.classes = Classes(value);
    else throw std::invalid_argument("unknown flag " + flag);
  }
  return o;
}

void RackReport(int seeds) {
  if (seeds <= 0) return;
  int fell = 0;
  float lowest = 1e9f;
  for (int s = 0; s < seeds; ++s) {
    const auto r = lanelab::LeaveRack(unsigned(s + 1), 10.0f);
    fell += r.counted > 0 ? 1 : 0;
    lowest = std::min(lowest, r.lowestPin);
  }
  std::printf("rack left alone 10 s: %d of %d seeds counted a pin down; lowest pin base %.3f\n", fell, seeds, lowest);
}

}  // namespace

int main(int argc, char** argv) {
  Options o;
  try {
    o = Parse(argc, argv);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "lanelab: %s\n", e.what());
    return 2;
  }
  RackReport(o.rackSeeds);
  std::printf("%d seeds a throw, release spread +-%.2f units and +-%.2f degrees\n", o.seeds, o.spread, 0.5f * o.spread);
  std::printf("%6s %6s %-8s %6s %7s %6s %7s %6s %6s %6s  %s\n", "x", "angle", "class", "pins", "strike", "split",
              "gutter", "time", "tmin", "tmax", "most common leaves");
  float lowestBall = 1e9f, lowestPin = 1e9f;
  glm::vec3 lowestPinAt{0.0f};
  int unreported = 0;
  for (SwipeDirection d : o.classes)
    for (float x : o.xs)
      for (float a : o.angles) {
        double pins = 0.0, time = 0.0;
        float tmin = 1e9f, tmax = 0.0f;
        int strikes = 0, splits = 0, gutters = 0;
        std::map<std::string, int> leaves;
        for (int s = 0; s < o.seeds; ++s) {
          std::mt19937 miss(unsigned(s + 1));
          std::uniform_real_distribution<float> unit(-1.0f, 1.0f);
          const float dx = o.spread * unit(miss), da = 0.5f * o.spread * unit(miss);
          const auto r = lanelab::Bowl({x + dx, a + da, d}, unsigned(s + 1), o.trace);
          pins += r.knocked;
          time += r.releaseToReport;
          tmin = std::min(tmin, r.releaseToReport);
          tmax = std::max(tmax, r.releaseToReport);
          strikes += r.knocked == 10 ? 1 : 0;
          splits += lanelab::IsSplit(r.standing) ? 1 : 0;
          gutters += r.gutter ? 1 : 0;
          unreported += r.reported ? 0 : 1;
          lowestBall = std::min(lowestBall, r.lowestBall);
          if (r.lowestPin < lowestPin) {
            lowestPin = r.lowestPin;
            lowestPinAt = r.lowestPinAt;
          }
          if (r.knocked < 10) ++leaves[lanelab::Leave(r.standing)];
        }
        std::vector<std::pair<int, std::string>> common;
        for (const auto& [leave, n] : leaves) common.emplace_back(-n, leave);
        std::sort(common.begin(), common.end());
        std::string top;
        for (size_t k = 0; k < common.size() && k < 3; ++k)
          top += (k ? "  " : "") + common[k].second + " x" + std::to_string(-common[k].first);
        const double n = o.seeds;
        std::printf("%6.1f %6.1f %-8s %6.2f %6.0f%% %5.0f%% %6.0f%% %6.2f %6.2f %6.2f  %s\n", x, a, Name(d), pins / n,
                    100.0 * strikes / n, 100.0 * splits / n, 100.0 * gutters / n, time / n, tmin, tmax, top.c_str());
        std::fflush(stdout);
      }
  std::printf("lowest ball centre %.2f, lowest pin base %.2f at (%.1f, %.1f), balls never reported %d\n", lowestBall,
              lowestPin, lowestPinAt.x, lowestPinAt.z, unreported);
  return 0;
}
