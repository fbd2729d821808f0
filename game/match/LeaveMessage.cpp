/*
 * Picks a name for a leave or a strike, fills in its text and puts it up, one message at a time.
 * Show clears the old message before making the next, and Update removes it once its animation
 * ends.
 */
#include "game/match/LeaveMessage.h"

#include "engine/Engine.h"
#include "game/localisation/Localisation.h"
#include "game/match/MessageAnimation.h"
#include "game/throw/PinManager.h"

namespace Pindrake {

PinRack LeaveMessage::StandingAfterScan(const PinManager& pins) {
  PinRack standing;
  for (size_t i = 0; i < pins.pins.size() && i < standing.size(); ++i)
    if (pins.pins[i]->activeSelf()) standing.set(i);
  return standing;
}

LeaveName LeaveMessage::AfterBall(bool fullRack, const PinRack& standing) {
  // Returns before Show, so a message already up is left alone.
  if (!fullRack || standing.none() || standing.all()) return {};
  return Show(leaveText, NameLeave(standing));
}

LeaveName LeaveMessage::AfterStrike(const PinContact& contact) { return Show(strikeNameText, NameStrike(contact)); }

LeaveName LeaveMessage::Show(const TextTemplate& make, LeaveName name) {
  Clear();
  if (name.key.empty() || !make) return name;
  std::string text = Localisation(engine()).GetString(name.key);
  // 3 is the length of "{0}"; a text without it stays as it is.
  if (const size_t at = text.find("{0}"); at != std::string::npos) text.replace(at, 3, name.argument);
  if (text.empty()) return name;
  _shown = make(engine(), text);
  return name;
}

void LeaveMessage::Clear() {
  if (_shown) engine().Destroy(_shown);
  _shown = nullptr;
}

void LeaveMessage::Update() {
  if (!_shown) return;
  auto* animation = _shown->GetComponentInChildren<MessageAnimation>(true);
  // A message without an animation is removed too.
  if (!animation || !animation->isPlaying()) Clear();
}

}  // namespace Pindrake
