#pragma once
// The lab's command line.
#include <optional>
#include <string>
#include <vector>

#include "game/throw/ThrowClasses.h"

namespace lanelab {

enum class Mode { Sweep, Throws, Games, Opponents, Help };

struct Options {
  Mode mode = Mode::Sweep;
  int seeds = 20;
  int firstSeed = 1;
  int rackSeeds = 100;
  int threads = 0;      // 0: one per core
  float spread = 0.0f;  // the bowler's miss, units of slide (half as many degrees of aim)
  bool trace = false;
  float spot = -1.0f, oil = -1.0f, backEnd = -1.0f, hook = -1.0f, pinFriction = -1.0f, pinBounce = -1.0f;  // scene values to try; negative keeps the game's
  std::string throwsFile;  // "-" for standard input
  std::vector<int> opponents{1, 2, 3, 4, 5, 6};  // in the profiles' id order
  std::vector<int> difficulties{0, 1, 2, 3};
  std::optional<float> human;  // opponents: a player rolling straight from this x bowls too
  bool swipe = false;          // that player slides and throws by touch
  std::vector<float> xs{-12.0f, -6.0f, 0.0f, 6.0f, 12.0f};
  std::vector<float> angles{-6.0f, -3.0f, 0.0f, 3.0f, 6.0f};
  std::vector<Pindrake::SwipeDirection> classes{Pindrake::SwipeDirection::Straight,
                                                Pindrake::SwipeDirection::LeftToRight,
                                                Pindrake::SwipeDirection::RightToLeft};
};

// Throws std::invalid_argument with a message that names the bad argument.
Options Parse(int argc, char** argv);
Pindrake::SwipeDirection ClassNamed(const std::string& name);
const char* ClassName(Pindrake::SwipeDirection d);
extern const char* const kUsage;

}  // namespace lanelab
