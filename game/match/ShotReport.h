#pragma once
// The end of a scanned ball as the readout, the replay and the log take it.
#include <string>
#include <vector>

#include "game/throw/ShotFigures.h"

namespace engine {
class Engine;
}

namespace Pindrake {

struct BallOutcome {
  ShotFigures shot;
  std::vector<int> standing;  // pin numbers still up, ascending
  bool fullRack = false;      // the ball was bowled at all ten pins
  bool strike() const { return fullRack && standing.empty(); }
};

// Reads the ball's figures and the rack after the score scan, logs the shot's
// line and returns what came of the ball.
BallOutcome ReportShot(engine::Engine& engine, bool fullRack);

}  // namespace Pindrake
