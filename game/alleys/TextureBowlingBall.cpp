/*
 * Sets the picture on the ball's material, either from the stored choice (Start and ApplyMaterial)
 * or from a file name handed to ApplyTexture. Both routes put skinFolderName in front and end in
 * UseTexture, which does nothing without a renderer and a material.
 */
#include "game/alleys/TextureBowlingBall.h"

#include "engine/Engine.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/TextureCache.h"
#include "game/common/PreferenceKeys.h"

namespace Pindrake {

std::string TextureBowlingBall::SkinFileName(int skin) {
  return std::string("ball") + (skin >= 0 && skin < 10 ? "0" : "") + std::to_string(skin);
}

void TextureBowlingBall::Start() { ApplyMaterial(); }

void TextureBowlingBall::ApplyMaterial() {
  const auto& prefs = engine().prefs;
  // With no choice stored yet the ball takes skin 0, so the path becomes "BallSkins/ball00".
  const int skin = prefs.HasKey(PreferenceKeys::bowlingBallInUse) ? prefs.GetInt(PreferenceKeys::bowlingBallInUse) : 0;
  UseTexture(std::string(skinFolderName) + "/" + SkinFileName(skin));
}

void TextureBowlingBall::ApplyTexture(const std::string& ball) { UseTexture(std::string(skinFolderName) + "/" + ball); }

void TextureBowlingBall::UseTexture(const std::string& assetPath) {
  auto* renderer = GetComponent<engine::MeshRenderer>();
  if (!renderer || !renderer->sharedMaterial) return;
  // The material is the shared one, so whatever else draws with it changes picture too.
  renderer->sharedMaterial->mainTexture = engine().System<engine::TextureCache>().Load(assetPath);
}

}  // namespace Pindrake
