// Writes the 72 ball skins, and the pattern of each, by which the game names them.
#include <fstream>

#include <nlohmann/json.hpp>

#include "BallSkin.h"
#include "Generator.h"
#include "common/ParallelFor.h"

namespace assetgen::textures {

namespace {

void GenerateBalls(const Context& ctx) {
  const auto skins = BallSkinCatalogue();
  ParallelFor(skins.size(), [&](size_t i) { PaintBallSkin(skins[i]).Write(ctx, BallSkinPath(int(i))); });
  auto patterns = nlohmann::json::array();
  for (const auto& skin : skins) patterns.push_back(BallPatternNameKey(skin.pattern));
  std::ofstream(ctx.Prepare("BallSkins/BallNames.json")) << nlohmann::json{{"patterns", patterns}}.dump(1) << "\n";
}

}  // namespace

PINDRAKE_ASSET_GENERATOR("balls", GenerateBalls);

}  // namespace assetgen::textures
