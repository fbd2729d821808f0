#pragma once
// One soak run drawn from a seed: where the game starts, how many bowlers the
// preferences seat, and a script of random play on the default 540 x 960 screen.
#include <string>

namespace stress {

struct SoakPlan {
  unsigned seed = 0;
  std::string scene;  // the --scene the run starts in
  int bowlers = 1;    // "numberOfPlayers" in the preferences before the run
  std::string script;
  float lastEventTime = 0.0f;  // simulated seconds
};

// The same seed always gives the same plan.
SoakPlan PlanSoakRun(unsigned seed);

}  // namespace stress
