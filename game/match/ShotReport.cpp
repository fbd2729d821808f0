/*
 * Gathers what a ball left behind into one BallOutcome: figures from the ball's meter, pins from
 * the rack, then a log line. A part whose object or component isn't found keeps its defaults.
 */
#include "game/match/ShotReport.h"

#include "engine/Engine.h"
#include "game/common/Tags.h"
#include "game/match/LeaveNames.h"
#include "game/throw/PinManager.h"
#include "game/throw/ShotMeter.h"

namespace Pindrake {

BallOutcome ReportShot(engine::Engine& e, bool fullRack) {
  BallOutcome out;
  out.fullRack = fullRack;
  if (auto* ball = e.FindWithTag(Tags::bowlingBall))
    if (auto* meter = ball->GetComponent<ShotMeter>()) out.shot = meter->figures();
  // Index 0 is pin 1, and walking upward keeps `standing` ascending.
  if (auto* rack = e.FindWithTag(Tags::pinCollection))
    if (auto* pins = rack->GetComponent<PinManager>())
      for (size_t i = 0; i < pins->pins.size(); ++i)
        if (pins->pins[i]->activeSelf()) out.standing.push_back(int(i) + 1);
  // The leave is named against a full rack only when the ball was bowled at one; otherwise the set
  // passed is empty.
  const PinRack before = fullRack ? PinRack().set() : PinRack();
  e.log.Info(ShotLogLine(out.shot, LeaveLogName(before, Pins(out.standing))));
  return out;
}

}  // namespace Pindrake
