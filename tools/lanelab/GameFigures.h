#pragma once
// What a batch of whole games comes to: the figures a bowler's average is
// judged by.
#include <vector>

#include "GameLab.h"

namespace lanelab {

struct GameFigures {
  int games = 0;
  double mean = 0.0, sd = 0.0;
  int lowest = 0, highest = 0;
  double strikeRate = 0.0, spareRate = 0.0;  // per cent of the chances
  int perfect = 0, unfinished = 0;
};

GameFigures Summarise(const std::vector<GameOutcome>& games);

}  // namespace lanelab
