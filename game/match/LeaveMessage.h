#pragma once
#include <functional>
#include <string>

#include "engine/Component.h"
#include "game/match/LeaveNames.h"

namespace engine {
class GameObject;
}

namespace Pindrake {

class PinManager;

// The leave's name after a first ball that left pins, and a strike's name
// over the strike message. Neither holds the game up: the bowler may line up
// the next ball while the name fades. Lives beside the game controller.
class LeaveMessage : public engine::Component {
 public:
  using TextTemplate = std::function<engine::GameObject*(engine::Engine&, const std::string&)>;
  TextTemplate leaveText;       // set by the scene: where the frame messages stand
  TextTemplate strikeNameText;  // a caption over the strike message

  // The pins the score scan left up, in pin order.
  static PinRack StandingAfterScan(const PinManager& pins);

  // After a ball is counted: `fullRack` when it was bowled at ten pins.
  // Shows the leave's name and returns it (an empty key when none is shown).
  LeaveName AfterBall(bool fullRack, const PinRack& standing);
  LeaveName AfterStrike(const PinContact& contact);

  // The name on screen, or nullptr.
  engine::GameObject* shown() const { return _shown; }
  void Clear();

  void Update() override;

 private:
  LeaveName Show(const TextTemplate& make, LeaveName name);
  engine::GameObject* _shown = nullptr;
};

}  // namespace Pindrake
