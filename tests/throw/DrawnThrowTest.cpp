// A thrown ball as the player sees it: drawn between physics steps, it moves
// on evenly from frame to frame, along its path and rolling free.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "LaneTestScene.h"
#include "engine/render/DrawnTransforms.h"

using lane_tests::LaneScene;

namespace {

// The worst change of a frame's step from the mean of its neighbours, as a
// share of the mean step: 0 for motion that changes speed smoothly.
float WorstUnevenness(const std::vector<float>& z) {
  float worst = 0.0f, total = 0.0f;
  std::vector<float> steps;
  for (size_t i = 1; i < z.size(); ++i) steps.push_back(std::abs(z[i] - z[i - 1]));
  for (float s : steps) total += s;
  const float mean = total / float(steps.size());
  for (size_t i = 1; i + 1 < steps.size(); ++i)
    worst = std::max(worst, std::abs(steps[i] - 0.5f * (steps[i - 1] + steps[i + 1])) / mean);
  return worst;
}

}  // namespace

TEST(DrawnThrow, AStraightBallIsDrawnMovingEvenlyFromReleaseToThePinsAt60And30Fps) {
  for (const float fps : {60.0f, 30.0f}) {
    SCOPED_TRACE(fps);
    LaneScene s;
    s.Throw(0.0f, 0.0f);
    const float startZ = s.lane.ball->position().z;
    engine::DrawnTransforms drawn;
    std::vector<float> drawnZ, trueZ;
    // From well under way to just before the head pin: the path, the hand-off and the free roll.
    ASSERT_TRUE(s.t.RunUntil(
        [&] {
          drawn.Gather(*s.t);
          const float z = s.lane.ball->position().z;
          if (z < startZ - 20.0f) {
            drawnZ.push_back(drawn.ModelMatrix(*s.lane.ball)[3].z);
            trueZ.push_back(z);
          }
          return z < -650.0f;
        },
        5.0f, 1.0f / fps));
    ASSERT_GT(drawnZ.size(), 20u);
    const float drawnWorst = WorstUnevenness(drawnZ), trueWorst = WorstUnevenness(trueZ);
    std::printf(
        "[ trace    ] %.0f fps, %zu frames: drawn steps off their neighbours' mean by %.1f %% at most, "
        "physics poses by %.0f %%\n",
        fps, drawnZ.size(), 100.0f * drawnWorst, 100.0f * trueWorst);
    EXPECT_LT(drawnWorst, 0.05f);
    EXPECT_GT(trueWorst, 0.3f) << "without drawing between steps the ball judders";
  }
}
