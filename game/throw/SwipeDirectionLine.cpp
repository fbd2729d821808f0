/*
 * Keeps the aim line's angle, visibility and material while the player lines up a throw. Keys, pad
 * and touch all end in RotateThrowAngle, which changes the angle only while aim mode is on. Update
 * decides each frame whether the line shows, and visibility and material both reach the mesh
 * through ApplyLook. Reset brings everything back to the start of a throw, with aim mode off.
 */
#include "game/throw/SwipeDirectionLine.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/match/GameState.h"

namespace Pindrake {

std::shared_ptr<engine::Material> SwipeDirectionLine::DefaultDeactivatedMaterial() {
  auto m = std::make_shared<engine::Material>(engine::Shader::UnlitTransparent());
  m->name = "AimLineOff";
  m->color = {1.0f, 1.0f, 1.0f, 0.35f};
  return m;
}

std::shared_ptr<engine::Material> SwipeDirectionLine::DefaultActivatedMaterial() {
  auto m = std::make_shared<engine::Material>(engine::Shader::UnlitTransparent());
  m->name = "AimLineOn";
  m->color = {1.0f, 0.72f, 0.1f, 0.95f};
  return m;
}

void SwipeDirectionLine::Awake() {
  // The mesh, the materials and the starting rotation must all be in place before Reset, which
  // uses each of them.
  if (!mesh) mesh = gameObject().GetComponentInChildren<engine::MeshRenderer>(true);
  if (!activatedMaterial) activatedMaterial = DefaultActivatedMaterial();
  if (!deactivatedMaterial) deactivatedMaterial = DefaultDeactivatedMaterial();
  isThrown = false;
  initialRotationEuler = gameObject().eulerAngles();
  Reset();
}

void SwipeDirectionLine::Update() {
  auto& e = engine();
  if (IsGamePaused(e) || !AreControlsEnabled(e) || isThrown || isMultiplayerThrow)
    HideLine();
  else
    ShowLine();
}

void SwipeDirectionLine::ShowLine() { SetLineVisible(true); }
void SwipeDirectionLine::HideLine() { SetLineVisible(false); }

void SwipeDirectionLine::RotateThrowAngle(float amount) {
  if (!allowThrowAngleChange) return;
  ShowLine();
  // The clamp works on the running total, so a push past the limit is not stored up: turning back
  // takes effect at once.
  throwAngle = std::clamp(throwAngle + amount * angleRotateSpeed, -absoluteAngleLimit, absoluteAngleLimit);
}

void SwipeDirectionLine::ChangeThrowAngleAxis() {
  const auto& input = engine().input;
  // An axis value of 1 counts as much as a finger move of 10 units, since touch passes its raw
  // distance to the same method.
  RotateThrowAngle((input.GetAxis("Horizontal") + input.pad().Sideways()) * 10.0f);
}

void SwipeDirectionLine::ChangeThrowAngleTouch() {
  const auto& input = engine().input;
  if (!allowThrowAngleChange || input.touchCount() == 0) return;
  const engine::Touch& touch = input.GetTouch(0);
  switch (touch.phase) {
    case engine::TouchPhase::Began:
      startTouchPosition = glm::vec3(touch.position, 0.0f);
      break;
    case engine::TouchPhase::Moved: {
      isRotating = true;
      const float amount = touch.position.x - startTouchPosition.x;
      // The start point moves along with the finger, so each event adds only its own travel: a
      // touch going from 100 to 110 to 125 turns by 10, then 15, not 10, then 25.
      startTouchPosition = glm::vec3(touch.position, 0.0f);
      RotateThrowAngle(amount);
      break;
    }
    case engine::TouchPhase::Ended:
      StartCoroutine(StopRotating());
      break;
    default:
      break;
  }
}

void SwipeDirectionLine::ToggleThrowAngleChange() {
  if (isMultiplayerThrow) return;
  allowThrowAngleChange = !allowThrowAngleChange;
  UseActivatedMaterial(allowThrowAngleChange);
  // A finger still down when aim mode is switched off no longer counts as turning.
  if (!allowThrowAngleChange) isRotating = false;
}

void SwipeDirectionLine::DisableThrowAngleChange() {
  allowThrowAngleChange = false;
  isRotating = false;
  UseActivatedMaterial(false);
}

void SwipeDirectionLine::Reset() {
  // A StopRotating still waiting from the last throw would otherwise clear isRotating in the
  // middle of the next turn.
  StopAllCoroutines();
  isRotating = false;
  isThrown = false;
  startTouchPosition = glm::vec3(0.0f);
  throwAngle = 0.0f;
  ShowLine();
  DisableThrowAngleChange();
  // throwAngle is 0 by now, so the yaw goes to -180; only the tilt and roll come from the rotation
  // saved in Awake.
  gameObject().SetEulerAngles({initialRotationEuler.x, throwAngle - 180.0f, initialRotationEuler.z});
}

engine::Routine SwipeDirectionLine::StopRotating() {
  // Aim mode ends with the turn, but the finger stays the aim's a moment longer:
  // the lifting touch of a turn must neither throw (a turn that drifted up the
  // screen read as a swipe) nor count as a tap on the lane.
  if (isRotating) {
    // Only a touch that actually turned the line ends aim mode; a plain tap leaves it on.
    allowThrowAngleChange = false;
    UseActivatedMaterial(false);
  }
  co_await engine::Seconds(0.1f);
  // Until this point isRotating stays true although further turning is already refused.
  isRotating = false;
}

glm::vec3 SwipeDirectionLine::throwVector() const { return meshObject().up(); }

// Without a mesh, the component's own object gives the throw direction.
engine::GameObject& SwipeDirectionLine::meshObject() const { return mesh ? mesh->gameObject() : gameObject(); }

void SwipeDirectionLine::SetLineVisible(bool visible) {
  _lineVisible = visible;
  ApplyLook();
}

void SwipeDirectionLine::UseActivatedMaterial(bool activated) {
  _activatedMaterialShown = activated;
  ApplyLook();
}

void SwipeDirectionLine::ApplyLook() {
  if (!mesh) return;
  // Update comes through here every frame, so the renderer is switched only when its state
  // differs.
  if (mesh->enabled() != _lineVisible) mesh->SetEnabled(_lineVisible);
  mesh->sharedMaterial = _activatedMaterialShown ? activatedMaterial : deactivatedMaterial;
}

}  // namespace Pindrake
