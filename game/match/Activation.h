#pragma once
#include "engine/Engine.h"
#include "engine/EngineSystem.h"

namespace Pindrake {

// Which in-game help pages the player has dismissed during this run of the
// program. Never stored. Kept as an engine system rather than a global, so it
// lives exactly as long as the engine (one program run, or one test) and
// survives scene loads: reach it with Activation::Of(engine).
class Activation : public engine::EngineSystem {
 public:
  explicit Activation(engine::Engine&) {}
  static Activation& Of(engine::Engine& engine) { return engine.System<Activation>(); }

  bool isActiveSingle = false;
  bool isActiveMultiplayer = false;
  bool isActivePractice = false;
};

}  // namespace Pindrake
