/*
 * Turns a word into a shape the painters can use. Set renders the letters at one fixed size and
 * merges their distances into a single grid; TextShape returns a closure that maps a point into
 * that grid, undoes the slant and reads the distance. The grid is positive inside and shapes are
 * negative inside, so the sign flips on the way out.
 */
#include "TextShape.h"

#include "fonts/GlyphRasteriser.h"
#include "fonts/Utf8.h"

#include <algorithm>
#include <memory>

namespace assetgen::atlases {

namespace {

// Letters are rendered at this size whatever the cap height asked for; the callers scale the
// result.
constexpr int kEmPixels = 128;

// The letters' distance field on one grid, in grid pixels, positive inside.
struct InkField {
  int width = 0, height = 0;
  std::vector<float> distance;
  float spread = 0.0f;
  float capPixels = 0.0f;
  float inkLeft = 0.0f, inkRight = 0.0f, inkTop = 0.0f, inkBottom = 0.0f;  // grid pixels
  float baseline = 0.0f;

  // Blends the four nearest samples. Samples sit at pixel centres, so x = 10.5 reads column 10
  // exactly, and points off the grid take the border's value.
  float At(float x, float y) const {
    const float fx = std::clamp(x - 0.5f, 0.0f, float(width - 1)), fy = std::clamp(y - 0.5f, 0.0f, float(height - 1));
    const int x0 = int(fx), y0 = int(fy), x1 = std::min(x0 + 1, width - 1), y1 = std::min(y0 + 1, height - 1);
    const float tx = fx - float(x0), ty = fy - float(y0);
    auto d = [&](int px, int py) { return distance[size_t(py) * size_t(width) + size_t(px)]; };
    const float top = d(x0, y0) + (d(x1, y0) - d(x0, y0)) * tx, bottom = d(x0, y1) + (d(x1, y1) - d(x0, y1)) * tx;
    return top + (bottom - top) * ty;
  }
};

InkField Set(const std::string& utf8, const TextStyle& style) {
  fonts::GlyphRasteriser rasteriser;
  const fonts::FaceSpec face{style.face, kEmPixels};
  const int spread = fonts::GlyphRasteriser::Spread(kEmPixels);
  const float outline = fonts::GlyphRasteriser::OutlineWidth(kEmPixels);
  const auto& capital = rasteriser.Render(face, kEmPixels, spread, outline, 'H');
  InkField field;
  field.spread = float(spread);
  // The glyph's bearing includes the spread margin above the ink, so it is taken off to get the
  // bare cap height.
  field.capPixels = float(capital.bearingY - spread);
  // Converts points to grid pixels: tracking 1 at cap height 16 with 96-pixel capitals is 6
  // pixels.
  const float trackingPixels = style.tracking / style.capHeight * field.capPixels;

  struct Placed {
    // Read after further Render calls, so the rasteriser must keep earlier glyphs in place.
    const fonts::RasterGlyph* glyph;
    float x;
  };
  std::vector<Placed> placed;
  const auto codepoints = fonts::DecodeUtf8(utf8);
  float pen = float(spread);
  for (size_t i = 0; i < codepoints.size(); ++i) {
    if (i > 0) pen += rasteriser.Kerning(face, kEmPixels, codepoints[i - 1], codepoints[i]) + trackingPixels;
    const auto& glyph = rasteriser.Render(face, kEmPixels, spread, outline, codepoints[i]);
    placed.push_back({&glyph, pen});
    pen += glyph.advance;
  }
  const auto metrics = rasteriser.Metrics(face, kEmPixels);
  field.baseline = std::ceil(metrics.ascent) + float(spread);
  field.width = int(std::ceil(pen)) + 2 * spread;
  field.height = int(std::ceil(metrics.ascent + metrics.descent)) + 2 * spread;
  // Starting fully outside lets the max below merge letters whose margins overlap.
  field.distance.assign(size_t(field.width) * size_t(field.height), -field.spread);
  // Left and top start at the far edges so that the first inked glyph replaces them.
  field.inkLeft = float(field.width);
  field.inkTop = float(field.height);
  for (const auto& [glyph, x] : placed) {
    // A glyph without pixels has moved the pen already and must not affect the ink bounds.
    if (glyph->width == 0) continue;
    const int left = int(std::lround(x)) + glyph->bearingX, top = int(field.baseline) - glyph->bearingY;
    for (int gy = 0; gy < glyph->height; ++gy)
      for (int gx = 0; gx < glyph->width; ++gx) {
        const int px = left + gx, py = top + gy;
        if (px < 0 || py < 0 || px >= field.width || py >= field.height) continue;
        const float a = glyph->rgba[(size_t(gy) * size_t(glyph->width) + size_t(gx)) * 4 + 3];
        float& d = field.distance[size_t(py) * size_t(field.width) + size_t(px)];
        // Alpha 128 is the letter's edge: 255 maps to +spread and 128 to 0.
        d = std::max(d, (a - 128.0f) / 127.0f * field.spread);
      }
    field.inkLeft = std::min(field.inkLeft, float(left + spread));
    field.inkRight = std::max(field.inkRight, float(left + glyph->width - spread));
    field.inkTop = std::min(field.inkTop, float(top + spread));
    field.inkBottom = std::max(field.inkBottom, float(top + glyph->height - spread));
  }
  return field;
}

}  // namespace

Sdf TextShape(const std::string& utf8, Vec2 centre, const TextStyle& style) {
  const auto field = std::make_shared<InkField>(Set(utf8, style));
  const float pixelsPerPoint = field->capPixels / style.capHeight;
  const Vec2 inkCentre{(field->inkLeft + field->inkRight) * 0.5f, (field->inkTop + field->inkBottom) * 0.5f};
  const float slant = style.slant;
  // The closure shares ownership of the grid, so copies of the shape stay cheap and keep it alive.
  return [field, pixelsPerPoint, inkCentre, centre, slant](Vec2 q) {
    const Vec2 local = (q - centre) * pixelsPerPoint + inkCentre;
    // Leaning letters: the higher the point above the baseline, the farther right its letter stands.
    const Vec2 g{local.x + slant * (local.y - field->baseline), local.y};
    // Off the grid the field stops changing, so the distance to the grid is added to keep values
    // rising.
    const float outside = std::max({-g.x, g.x - float(field->width), -g.y, g.y - float(field->height), 0.0f});
    return (outside - field->At(g.x, g.y)) / pixelsPerPoint;
  };
}

// Measures upright ink, so slant adds nothing.
float TextWidth(const std::string& utf8, const TextStyle& style) {
  const InkField field = Set(utf8, style);
  return (field.inkRight - field.inkLeft) / field.capPixels * style.capHeight;
}

}  // namespace assetgen::atlases
