#pragma once
// A kept game's scoreboard: the marks of each frame's balls and the running
// total under it, worked out again from the balls alone.
#include <array>
#include <string>
#include <vector>

#include "game/history/KeptGame.h"

namespace Pindrake {

struct BoardFrame {
  std::vector<std::string> marks;  // "X", "/", "-" or the pins, one per ball
  int total = -1;                  // running total, -1 while the frame is still open
};

std::array<BoardFrame, 10> BoardOf(const std::vector<KeptBall>& balls);

}  // namespace Pindrake
