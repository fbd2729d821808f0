// Writes every alley theme's pictures, the shared alley pieces and the
// preview tiles of the alley carousel.
#include "AlleyPreview.h"
#include "Generator.h"
#include "common/ParallelFor.h"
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
  ParallelFor(themes.size(), [&](size_t i) {
    const ThemeArt& theme = themes[i];
    const Canvas lane = PaintLane(theme);
    lane.Write(ctx, theme.Path("Lane"));
    const Canvas gutter = PaintGutter(theme);
    gutter.Write(ctx, theme.Path("Gutter"));
    const Canvas top = PaintTop(theme);
    top.Write(ctx, theme.Path("Top"));
    const Canvas bottom = PaintBottom(theme);
    bottom.Write(ctx, theme.Path("Bottom"));
    PaintAlleyPreview(lane, gutter, top, bottom).Write(ctx, AlleyPreviewPath(int(i)));
  });
}

}  // namespace

PINDRAKE_ASSET_GENERATOR("alleys", GenerateAlleys);

}  // namespace assetgen::textures
