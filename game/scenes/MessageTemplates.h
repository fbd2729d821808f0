#pragma once
#include <string>

#include "game/match/MessageTemplate.h"

namespace Pindrake {

class GameController;
class LeaveMessage;

// Fills the controller's message templates: big bright outlined 3D text with
// a short pop-and-fade track, facing the bowler's camera and kept inside its view.
void SetupMessageTemplates(GameController& controller);
// The leave's name where the frame messages stand, smaller and quicker than
// they are; the strike's name as a caption over the strike message.
void SetupLeaveMessageTemplates(LeaveMessage& leave);

// One message: the string-table text of `key` in the player's language,
// `height` world units tall at most, held `hold` seconds.
MessageTemplate TextMessage(std::string key, float height, float hold, float r, float g, float b);

}  // namespace Pindrake
