#pragma once
// Building blocks the theme backdrops and grounds share.
#include "common/Canvas.h"
#include "common/Gradient.h"

#include <utility>
#include <vector>

namespace assetgen::textures {

// Stops are (fraction of the height from the top, colour).
void VerticalGradient(Canvas& canvas, const std::vector<ColourStop>& stops);

// One-dimensional fractal noise over x in [0, 1) that repeats with period 1.
float LoopNoise(float x, int cells, uint32_t seed, int octaves);

// Fills everything below the curve y = curve(x) (pixel units, y down), with
// a soft edge; curve must repeat across the width for tiling pictures.
void FillBelow(Canvas& canvas, const std::function<float(float)>& curve, Rgba color, float feather = 1.2f);

// Scattered round points of light (stars, sparkles, bubbles' glints).
void Sparkles(Canvas& canvas, uint32_t seed, int count, Box region, Rgba color, float minRadius, float maxRadius,
              Wrap wrap = Wrap::X);

// Soft fractal clouds over a band, repeating across the width.
void Clouds(Canvas& canvas, uint32_t seed, float top, float bottom, Rgba color, float coverage, float scale = 4.0f);

// Multiplies by a value noise in [1 - amount, 1 + amount], repeating both ways.
void Grit(Canvas& canvas, uint32_t seed, float amount, float cellsAcross = 256.0f);

// Darkens towards the left and right edges of a gutter channel.
void ChannelShading(Canvas& canvas, float strength);


// Outline of a bowling pin standing on `base` (y grows downwards), `height` pixels tall.
std::vector<Vec2> PinSilhouette(Vec2 base, float height, float widthScale = 1.0f);

// Fractal noise at about `freqX`, `freqY` cells per pixel, snapped so that it
// repeats exactly over a w x h tile.
float TiledFbm(float px, float py, float w, float h, float freqX, float freqY, uint32_t seed, int octaves);

// Wood: long streaky grain along y, repeating over a w x h tile, about -1..1.
float WoodGrain(float px, float py, float w, float h, uint32_t seed);


// Underwater light network, 0..1, bright along cell borders. `cellPx` is the
// cell size; the pattern repeats over a w x h tile when both are multiples of it.
float Caustics(float px, float py, float cellPx, uint32_t seed, float w = 0.0f, float h = 0.0f);

// A simple fish facing +x (or -x when `flip`), body length `length`.
void PaintFish(Canvas& canvas, Vec2 centre, float length, Rgba color, bool flip, Wrap wrap = Wrap::X);

// A wavy vertical strand from `root` upwards (kelp, vines), `segments` long.
void PaintStrand(Canvas& canvas, Vec2 root, float height, float width, float sway, uint32_t seed, Rgba color,
                 bool upwards, Wrap wrap = Wrap::X);


// Stitches: short rounded dashes from a to b.
void DashedLine(Canvas& canvas, Vec2 a, Vec2 b, float dash, float gap, float halfWidth, Rgba color,
                Wrap wrap = Wrap::None);

// A fluffy cloud of overlapping circles, `width` across, centred on `c`.
void PaintCloud(Canvas& canvas, Vec2 c, float width, Rgba color, uint32_t seed, Wrap wrap = Wrap::X);


// Polished marble, 0..1 vein strength, repeating over a w x h tile.
float MarbleVeins(float px, float py, float w, float h, uint32_t seed);

// Stone blocks in running bond: returns mortar strength 0..1 and a per-block id.
float Masonry(float px, float py, float blockW, float blockH, uint32_t* blockId = nullptr);

}  // namespace assetgen::textures
