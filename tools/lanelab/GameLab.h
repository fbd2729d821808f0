#pragma once
// A whole single game in the real game scene, headless: the match controller,
// the scoreboard and the messages as a player meets them, every ball thrown
// on one fixed line.
#include <string>

#include "LaneLab.h"

namespace lanelab {

struct GameOutcome {
  bool finished = false;  // the result scene came
  int score = 0;
  int strikes = 0, strikeChances = 0;  // balls thrown at a full rack
  int spares = 0, spareChances = 0;    // second balls at what a first ball left
  std::string frames;                  // the balls as a scoreboard marks them
};

GameOutcome PlayGame(const Throw& line, unsigned seed);

}  // namespace lanelab
