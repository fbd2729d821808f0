// Writes the 72 ball skins.
#include "BallSkin.h"
#include "Generator.h"
#include "common/ParallelFor.h"

namespace assetgen::textures {

namespace {

void GenerateBalls(const Context& ctx) {
  const auto skins = BallSkinCatalogue();
  // Tasks share the catalogue read-only, and the index picks the path, so reordering the catalogue
  // changes which skin each path holds.
  ParallelFor(skins.size(), [&](size_t i) { PaintBallSkin(skins[i]).Write(ctx, BallSkinPath(int(i))); });
}

}  // namespace

PINDRAKE_ASSET_GENERATOR("balls", GenerateBalls);

}  // namespace assetgen::textures
