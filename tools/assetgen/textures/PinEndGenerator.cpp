// Writes every theme's curtain, kickback and pit pictures.
#include "Generator.h"
#include "common/ParallelFor.h"
#include "PinEndDressing.h"

namespace assetgen::textures {

namespace {

void GeneratePinEnds(const Context& ctx) {
  const auto styles = AllPinEndStyles();
  ParallelFor(styles.size(), [&](size_t i) {
    const PinEndStyle& s = styles[i];
    PaintCurtain(s).Write(ctx, s.Path("Curtain"));
    PaintKickback(s).Write(ctx, s.Path("Kickback"));
    PaintPit(s).Write(ctx, s.Path("Pit"));
  });
}

}  // namespace

PINDRAKE_ASSET_GENERATOR("pinends", GeneratePinEnds);

}  // namespace assetgen::textures
