/*
 * Reacts to what strikes one pin and holds its motion through a pause. A hit from the ball
 * exaggerates the pin's speed, while a side wall or back panel clears the enabled flag that
 * PinManager's scans read and its setup methods set again.
 */
#include "game/throw/PinState.h"

#include "engine/Engine.h"
#include "engine/physics/Rigidbody.h"
#include "game/common/MessageNames.h"
#include "game/common/Tags.h"

namespace Pindrake {

void PinState::Awake() {
  Receive(MessageNames::onPauseGame, [this] { OnPauseGame(); });
  Receive(MessageNames::onResumeGame, [this] { OnResumeGame(); });
}

void PinState::Start() {
  if (auto* body = GetComponent<engine::Rigidbody>()) body->SetMaxAngularVelocity(kMaxAngularVelocity);
  _statusReport = "Initialised";
}

void PinState::OnCollisionEnter(const engine::Collision& collision) {
  if (!collision.gameObject) return;
  const std::string& tag = collision.gameObject->tag();
  if (tag == Tags::bowlingBall) {
    // The ball lifts and spins the pins it strikes, so a hit rack scatters lively.
    if (auto* body = GetComponent<engine::Rigidbody>()) {
      glm::vec3 v = body->velocity();
      // An upward speed of 10 becomes 30 to 40; a pin with no vertical speed gets no lift, and a
      // downward one is driven down harder.
      v.y *= engine().random.Range(3.0f, 4.0f);
      body->SetVelocity(v);
      body->SetAngularVelocity(body->angularVelocity() * engine().random.Range(2.0f, 10.0f));
    }
    return;
  }
  // Only the first such contact writes the report; later ones find the flag already cleared.
  if (isEnabled && (tag == Tags::alleySideWall || tag == Tags::alleyBackPanel)) {
    _statusReport = " - alleysidewall or alley back panel";
    isEnabled = false;
  }
}

void PinState::OnPauseGame() {
  auto* body = GetComponent<engine::Rigidbody>();
  if (!body) return;
  // Both speeds are saved before the body turns kinematic, and resuming makes it dynamic again
  // before giving them back.
  velocity = body->velocity();
  angularVelocity = body->angularVelocity();
  body->SetIsKinematic(true);
}

void PinState::OnResumeGame() {
  auto* body = GetComponent<engine::Rigidbody>();
  if (!body) return;
  body->SetIsKinematic(false);
  body->SetVelocity(velocity);
  body->SetAngularVelocity(angularVelocity);
}

}  // namespace Pindrake
