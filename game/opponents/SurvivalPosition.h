#pragma once
// Where the survival run stands, with the order set up and the level kept
// within it (a level past the last opponent starts a new pass first).
#include <string>
#include <vector>

namespace engine { class Engine; }

namespace Pindrake {

struct SurvivalPosition {
  std::vector<std::string> order;
  int level = 0;
  // The opponent to meet now, or empty if the order has none at this level.
  std::string Current() const;

  static SurvivalPosition Checked(engine::Engine& engine);
};

}  // namespace Pindrake
