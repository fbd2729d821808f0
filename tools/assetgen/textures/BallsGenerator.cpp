// Writes the 72 ball skins.
#include "BallSkin.h"
#include "Generator.h"
#include "Parallel.h"

namespace assetgen::textures {

namespace {

void GenerateBalls(const Context& ctx) {
  const auto skins = BallSkinCatalogue();
  ParallelFor(int(skins.size()), [&](int i) { PaintBallSkin(skins[size_t(i)]).Write(ctx, BallSkinPath(i)); });
}

}  // namespace

PINDRAKE_ASSET_GENERATOR("balls", GenerateBalls);

}  // namespace assetgen::textures
