#pragma once
#include <memory>

#include <glm/vec3.hpp>

#include "engine/Component.h"
#include "engine/Routine.h"

namespace engine {
class GameObject;
class Material;
class MeshRenderer;
}  // namespace engine

namespace Pindrake {

// The aim line on a child of the ball. Aim mode on lets a sideways finger turn
// the throw angle within +-20 degrees; the line's world up axis is the throw
// vector that a straight path follows.
class SwipeDirectionLine : public engine::Component {
 public:
  static constexpr float angleRotateSpeed = 0.02f;  // degrees per pixel sideways
  static constexpr float absoluteAngleLimit = 20.0f;

  void Awake() override;
  void Update() override;

  void ShowLine();
  void HideLine();
  void RotateThrowAngle(float amount);
  void ChangeThrowAngleAxis();
  void ChangeThrowAngleTouch();
  void ToggleThrowAngleChange();
  void DisableThrowAngleChange();
  float GetThrowAngle() const { return throwAngle; }
  void Reset();
  engine::Routine StopRotating();

  glm::vec3 throwVector() const;
  bool lineVisible() const { return _lineVisible; }
  bool activatedMaterialShown() const { return _activatedMaterialShown; }

  // Fallback looks when the scene sets none: faint white off, bright amber on.
  static std::shared_ptr<engine::Material> DefaultDeactivatedMaterial();
  static std::shared_ptr<engine::Material> DefaultActivatedMaterial();

  std::shared_ptr<engine::Material> activatedMaterial;
  std::shared_ptr<engine::Material> deactivatedMaterial;
  // The visible mesh; its object's up axis is the throw vector. The renderer on
  // this object (or a child) when unset.
  engine::MeshRenderer* mesh = nullptr;
  bool isMultiplayerThrow = false;
  bool isRotating = false;
  bool isThrown = false;
  bool allowThrowAngleChange = false;
  glm::vec3 startTouchPosition{0.0f};
  glm::vec3 initialRotationEuler{0.0f};
  float throwAngle = 0.0f;

 private:
  void SetLineVisible(bool visible);
  void UseActivatedMaterial(bool activated);
  engine::GameObject& meshObject() const;
  void ApplyLook();

  bool _lineVisible = true;
  bool _activatedMaterialShown = false;
};

}  // namespace Pindrake
