#pragma once
#include <string>

#include "engine/Component.h"

namespace Pindrake {

// Puts the chosen skin on the ball's material.
class TextureBowlingBall : public engine::Component {
 public:
  static constexpr const char* skinFolderName = "BallSkins";
  static constexpr int kSkinCount = 72;

  // "ball" and the skin number in at least two digits: "ball07", "ball35".
  static std::string SkinFileName(int skin);

  void Start() override;
  void ApplyMaterial();
  void ApplyTexture(const std::string& ball);

 private:
  void UseTexture(const std::string& assetPath);
};

}  // namespace Pindrake
