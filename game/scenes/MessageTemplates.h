#pragma once
#include <string>

#include "game/match/MessageTemplate.h"

namespace Pindrake {

class GameController;

// Fills the controller's message templates: big bright outlined 3D text with
// a short pop-and-fade track, facing the bowler's camera.
void SetupMessageTemplates(GameController& controller);

// One message: `text` at `position`, `height` world units tall, held `hold` seconds.
MessageTemplate TextMessage(std::string text, float height, float hold, float r, float g, float b);

}  // namespace Pindrake
