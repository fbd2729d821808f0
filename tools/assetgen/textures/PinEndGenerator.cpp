// Writes every theme's curtain, kickback and pit pictures.
#include "Generator.h"
#include "Parallel.h"
#include "PinEndDressing.h"

namespace assetgen::textures {

namespace {

void GeneratePinEnds(const Context& ctx) {
  const auto styles = AllPinEndStyles();
  ParallelFor(int(styles.size()), [&](int i) {
    const PinEndStyle& s = styles[size_t(i)];
    PaintCurtain(s).Write(ctx, s.Path("Curtain"));
    PaintKickback(s).Write(ctx, s.Path("Kickback"));
    PaintPit(s).Write(ctx, s.Path("Pit"));
  });
}

}  // namespace

PINDRAKE_ASSET_GENERATOR("pinends", GeneratePinEnds);

}  // namespace assetgen::textures
