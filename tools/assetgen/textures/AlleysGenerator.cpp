// Writes every alley theme's pictures, the shared alley pieces and the
// preview tiles of the alley carousel.
#include "AlleyPreview.h"
#include "Generator.h"
#include "Parallel.h"
#include "SharedAlleyTextures.h"
#include "ThemeArt.h"

namespace assetgen::textures {

namespace {

void GenerateAlleys(const Context& ctx) {
  PaintBackPanel().Write(ctx, "AlleyBackPanel");
  PaintSideWall().Write(ctx, "AlleySidewall");
  PaintReflection().Write(ctx, "Reflection");
  const auto themes = AllThemes();
  // Themes are independent; painting one while another is encoded keeps every core busy.
  ParallelFor(int(themes.size()), [&](int i) {
    const ThemeArt& theme = themes[size_t(i)];
    const Canvas lane = PaintLane(theme);
    lane.Write(ctx, theme.Path("Lane"));
    const Canvas gutter = PaintGutter(theme);
    gutter.Write(ctx, theme.Path("Gutter"));
    const Canvas top = PaintTop(theme);
    top.Write(ctx, theme.Path("Top"));
    const Canvas bottom = PaintBottom(theme);
    bottom.Write(ctx, theme.Path("Bottom"));
    PaintAlleyPreview(lane, gutter, top, bottom).Write(ctx, AlleyPreviewPath(i));
  });
}

}  // namespace

PINDRAKE_ASSET_GENERATOR("alleys", GenerateAlleys);

}  // namespace assetgen::textures
