/*
 * Rebuilds a scoreboard from a flat list of balls in the order they were bowled. BoardOf goes over
 * them twice: first to hand out marks and note where each frame starts, then to add up points from
 * those starts, since a strike or spare reaches into later frames.
 */
#include "game/history/BoardMarks.h"

namespace Pindrake {

namespace {
std::string MarkOf(const std::vector<KeptBall>& balls, size_t i) {
  const KeptBall& ball = balls[i];
  // The rack before the ball decides between strike and spare, not the ball's number, so the tenth
  // frame can show several "X".
  const bool fullRack = StandingBefore(balls, i) == kFullRack;
  if (ball.left == 0 && ball.down > 0) return fullRack ? "X" : "/";
  return ball.down == 0 ? "-" : std::to_string(ball.down);
}
}  // namespace

std::array<BoardFrame, 10> BoardOf(const std::vector<KeptBall>& balls) {
  std::array<BoardFrame, 10> board;
  std::array<int, 10> first{};  // index of each frame's first ball, -1 when not bowled
  first.fill(-1);
  for (size_t i = 0; i < balls.size(); ++i) {
    const int frame = balls[i].frame;
    if (frame < 1 || frame > 10) continue;
    auto& f = board[size_t(frame - 1)];
    if (f.marks.empty()) first[size_t(frame - 1)] = int(i);
    f.marks.push_back(MarkOf(balls, i));
  }
  // Points of a frame: its balls, and the next one or two after a spare or strike.
  const auto pinsFrom = [&](int from, int count, int& sum) {
    for (int k = 0; k < count; ++k) {
      if (from + k >= int(balls.size())) return false;
      sum += balls[size_t(from + k)].down;
    }
    return true;
  };
  int total = 0;
  for (size_t f = 0; f < board.size(); ++f) {
    const int at = first[f];
    // Totals run on from frame to frame, so the first frame that cannot be scored leaves the later
    // ones at -1 too.
    if (at < 0) break;
    const bool strike = balls[size_t(at)].left == 0;
    const bool spare = !strike && at + 1 < int(balls.size()) && balls[size_t(at + 1)].frame == int(f) + 1 &&
                       balls[size_t(at + 1)].left == 0;
    int points = 0;
    // A strike or spare takes three balls from the frame's first: 10, 7, 2 gives 19, and 7, 3, 5
    // gives 15. An open frame takes two.
    if (!pinsFrom(at, strike || spare ? 3 : 2, points)) break;
    total += points;
    board[f].total = total;
  }
  return board;
}

}  // namespace Pindrake
