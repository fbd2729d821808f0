#pragma once
#include "game/alleys/CoverFlow.h"

namespace engine {
class GameObject;
}

namespace Pindrake {

// The row of the ten alley themes; its choice is "AlleyInUse". The tile in
// the middle turns to face the camera, the others turn back square.
class LevelSelectCoverFlow : public CoverFlow {
 public:
  LevelSelectCoverFlow();
  int FindLevelForTexture(int currentSkin) const { return FindItemForTexture(currentSkin); }
  void LookAt(int index);

  engine::GameObject* _target = nullptr;  // the camera looked at; found by tag when not set
  float _rotationTime = 6.0f;

 protected:
  void BeforeGlide() override;
};

}  // namespace Pindrake
