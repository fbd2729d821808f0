/*
 * Passes the game's scale to the physics and its received message names to unheardMessages.
 */
#include "game/GameSetup.h"

#include "engine/Engine.h"
#include "game/WorldScale.h"
#include "game/common/MessageNames.h"

namespace Pindrake {

void SetUpEngineForGame(engine::Engine& engine) {
  UseWorldScale(engine);
  engine.unheardMessages.DeclareReceived(MessageNames::received);
}

}  // namespace Pindrake
