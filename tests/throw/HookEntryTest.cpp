// Hooks on the real lane meet the pins at an angle that answers the back end's
// grip, drawn afresh for every ball: the same line over several seeds enters
// at different angles, by as much for a wide hook as for the narrower ones.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "tools/lanelab/LaneLab.h"

using Pindrake::SwipeDirection;

namespace {

struct Spread {
  float lowest = 1e9f, highest = -1e9f;
  float width() const { return highest - lowest; }
};

Spread EntryAngles(const lanelab::Throw& line, int seeds) {
  Spread s;
  for (int seed = 1; seed <= seeds; ++seed) {
    const auto ball = lanelab::Bowl(line, unsigned(seed));
    EXPECT_GE(ball.firstContact, 0.0f) << "seed " << seed << " never reached the pins";
    s.lowest = std::min(s.lowest, std::abs(ball.entryAngle));
    s.highest = std::max(s.highest, std::abs(ball.entryAngle));
  }
  return s;
}

}  // namespace

TEST(HookEntry, EveryWidthEntersAtAnAngleTheLanesGripVaries) {
  constexpr int kSeeds = 4;
  struct Case {
    const char* name;
    lanelab::Throw line;
    float exitAngle;  // on an average back end
  };
  const Case cases[] = {
      {"low", {0.0f, 3.0f, SwipeDirection::LeftToRight}, 1.52f},
      {"medium", {6.0f, 12.0f, SwipeDirection::LeftToRight}, 4.48f},
      {"wide", {-12.0f, -18.0f, SwipeDirection::RightToLeft}, 16.0f},
  };
  std::vector<Spread> spreads;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Spread s = EntryAngles(c.line, kSeeds);
    EXPECT_GT(s.width(), 0.1f) << "the same entry, " << s.lowest << " degrees, on every lane";
    // Around the path's own exit: the grip bends it by under half a degree either way.
    EXPECT_GT(s.lowest, c.exitAngle - 0.6f);
    EXPECT_LT(s.highest, c.exitAngle + 0.6f);
    spreads.push_back(s);
  }
  // The wide hook varies within the band the narrower ones do.
  for (size_t k = 0; k + 1 < spreads.size(); ++k) {
    EXPECT_GT(spreads.back().width(), 0.5f * spreads[k].width()) << cases[k].name;
    EXPECT_LT(spreads.back().width(), 2.0f * spreads[k].width()) << cases[k].name;
  }
}
