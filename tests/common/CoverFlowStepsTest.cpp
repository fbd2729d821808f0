// The steps every cover-flow row shares: drags into moves, moves into the
// head index, with and without going round at the ends.
#include <gtest/gtest.h>

#include "game/common/CoverFlowSteps.h"

using namespace Pindrake;

// Left raises the selected index and right lowers it, one queued move per call. With one of each
// queued on tile 1, left is taken: selected becomes 2 and the right stays queued. At an end
// without wrap the move is still used up and the call still returns true.
TEST(CoverFlowSteps, QueuedMovesServeLeftFirstAndWrapOnlyWhenAsked) {
  struct Case {
    const char* what;
    int left, right, selected;
    bool wrap;
    int selectedAfter, leftAfter, rightAfter;
  };
  const int count = 4;
  const Case cases[] = {
      {"left first", 1, 1, 1, false, 2, 0, 1},
      {"right when no left", 0, 2, 2, false, 1, 0, 1},
      {"left past the end is used up", 1, 0, 3, false, 3, 0, 0},
      {"right past the start is used up", 0, 1, 0, false, 0, 0, 0},
      {"left past the end goes round", 1, 0, 3, true, 0, 0, 0},
      {"right past the start goes round", 0, 1, 0, true, 3, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The head mirrors the selection, so the two add up to count - 1 before and after each call.
    int left = c.left, right = c.right, selected = c.selected, head = count - 1 - c.selected;
    EXPECT_TRUE(TakeQueuedMove(left, right, selected, head, count, c.wrap));
    EXPECT_EQ(selected, c.selectedAfter);
    EXPECT_EQ(selected + head, count - 1) << "the selected tile stays at the middle station";
    EXPECT_EQ(left, c.leftAfter);
    EXPECT_EQ(right, c.rightAfter);
  }
  // With nothing queued the call returns false, even with wrap on.
  int left = 0, right = 0, selected = 2, head = 1;
  EXPECT_FALSE(TakeQueuedMove(left, right, selected, head, count, true));
  EXPECT_EQ(selected, 2);
}

TEST(CoverFlowSteps, ALongDragMakesOneStepPerThresholdAndTheStartFollows) {
  glm::vec2 start(100.0f, 50.0f);
  int rights = 0;
  // A step needs more than the threshold: at 200 the distance is exactly 100 and nothing happens,
  // at 205 it steps and the start moves there.
  for (float x = 100.0f; x <= 450.0f; x += 5.0f)
    if (SwipeStep(start, {x, 50.0f}, 100.0f) == CoverFlowStep::Right) ++rights;
  EXPECT_EQ(rights, 3) << "3.5 thresholds";
  EXPECT_FLOAT_EQ(start.x, 415.0f) << "steps at 205, 310 and 415";
  EXPECT_EQ(SwipeStep(start, {300.0f, 50.0f}, 100.0f), CoverFlowStep::Left);
  EXPECT_EQ(SwipeStep(start, {300.0f, 50.0f}, 100.0f), CoverFlowStep::None);
}
