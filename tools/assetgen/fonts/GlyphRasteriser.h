#pragma once
// FreeType glyphs turned into atlas cells: fill, outline and distance field.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "fonts/FontCatalogue.h"

namespace assetgen::fonts {

struct RasterGlyph {
  uint32_t codepoint = 0;
  int width = 0;   // cell size in atlas pixels, padding included; 0 for blank glyphs (space)
  int height = 0;
  int bearingX = 0;  // pen position to the cell's left edge, pixels to the right
  int bearingY = 0;  // baseline up to the cell's top edge
  float advance = 0.0f;
  std::vector<uint8_t> rgba;  // width * height texels: R fill, G outline, B 0, A distance
};

struct LineMetrics {
  float ascent = 0.0f;      // baseline below the line top
  float descent = 0.0f;     // lowest extent below the baseline (positive)
  float lineHeight = 0.0f;  // baseline to baseline
};

class GlyphRasteriser {
 public:
  GlyphRasteriser();
  ~GlyphRasteriser();
  GlyphRasteriser(const GlyphRasteriser&) = delete;
  GlyphRasteriser& operator=(const GlyphRasteriser&) = delete;

  bool HasGlyph(const FaceSpec& face, uint32_t codepoint);
  // Cached per face, size and character: fonts that share a face share the work.
  // `spread` and `outlineWidth` (atlas pixels) are the font's, the same for all its faces.
  const RasterGlyph& Render(const FaceSpec& face, int pixelSize, int spread, float outlineWidth, uint32_t codepoint);
  LineMetrics Metrics(const FaceSpec& face, int pixelSize);
  // Pair adjustment in pixels from the face's kerning table, 0 without one.
  float Kerning(const FaceSpec& face, int pixelSize, uint32_t left, uint32_t right);
  std::string FaceName(const FaceSpec& face);

  // Distance-field reach and outline width in atlas pixels for an em size.
  static int Spread(int pixelSize);
  static float OutlineWidth(int pixelSize);

 private:
  struct Impl;
  std::unique_ptr<Impl> _impl;
};

}  // namespace assetgen::fonts
