/*
 * Loads outline glyphs with FreeType at four times the target size and turns their coverage into
 * padded RGBA cells measured in atlas pixels. Render looks in a cache first and calls Rasterise
 * only on a miss, while the queries for glyphs, metrics, kerning and names go straight to the open
 * face. Faces are opened on first use and kept until the rasteriser is destroyed. Rasterise
 * changes the current size of a shared face, so the metric and kerning code works from unscaled
 * font units and gives the same answer whatever was rendered last.
 */
#include "fonts/GlyphRasteriser.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <stdexcept>
#include <tuple>

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include "fonts/DistanceField.h"

namespace assetgen::fonts {

namespace {
// Outlines are rendered at four times the cell resolution; the distance
// field and the fill are averaged down from there.
constexpr int kSupersample = 4;

// Rounds towards minus infinity, where integer division would cut towards zero: -5 by 4 gives -2,
// not -1. Glyphs reaching left of the pen or below the baseline have such negative edges.
int FloorDiv(int value, int by) { return int(std::floor(double(value) / by)); }
int CeilDiv(int value, int by) { return int(std::ceil(double(value) / by)); }
}  // namespace

struct GlyphRasteriser::Impl {
  FT_Library library = nullptr;
  std::map<std::string, FT_Face> faces;
  // The key holds each input that changes the pixels. Without embolden or spread, two fonts
  // sharing a face could receive each other's cells.
  std::map<std::tuple<std::string, int, float, int, float, uint32_t>, RasterGlyph> cache;

  Impl() {
    if (FT_Init_FreeType(&library)) throw std::runtime_error("FreeType failed to start");
  }
  ~Impl() {
    // Faces belong to the library and must be released before it; FT_Done_FreeType would otherwise
    // destroy them and leave these handles dangling.
    for (auto& [file, face] : faces) FT_Done_Face(face);
    FT_Done_FreeType(library);
  }

  // Returns a handle the map keeps owning, so callers must not release it. A face enters the map
  // only after its checks pass, and one that fails them is closed here.
  FT_Face Open(const std::string& file) {
    auto it = faces.find(file);
    if (it != faces.end()) return it->second;
    FT_Face face = nullptr;
    if (FT_New_Face(library, file.c_str(), 0, &face))
      throw std::runtime_error("cannot open font face " + file + " (is its font package installed?)");
    if (!FT_IS_SCALABLE(face)) {
      FT_Done_Face(face);
      throw std::runtime_error("font face has no outlines: " + file);
    }
    faces.emplace(file, face);
    return face;
  }

  RasterGlyph Rasterise(const FaceSpec& faceSpec, int pixelSize, int spread, float outlineWidth, uint32_t codepoint) {
    FT_Face face = Open(faceSpec.file);
    const FT_UInt index = FT_Get_Char_Index(face, codepoint);
    if (!index) throw std::runtime_error("face " + faceSpec.file + " has no glyph for U+" + std::to_string(codepoint));
    const int hiSize = pixelSize * kSupersample;
    if (FT_Set_Pixel_Sizes(face, 0, FT_UInt(hiSize))) throw std::runtime_error("cannot size face " + faceSpec.file);
    // Hinting would bend the outline to the enlarged pixel grid, and an embedded bitmap would
    // leave no outline to embolden.
    if (FT_Load_Glyph(face, index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP))
      throw std::runtime_error("cannot load glyph U+" + std::to_string(codepoint) + " of " + faceSpec.file);
    FT_GlyphSlot slot = face->glyph;
    if (slot->format != FT_GLYPH_FORMAT_OUTLINE) throw std::runtime_error("glyph is not an outline in " + faceSpec.file);

    RasterGlyph glyph;
    glyph.codepoint = codepoint;
    // The linear advance is 16.16 fixed point in enlarged pixels, so 65536 is one of them.
    float advanceHi = float(slot->linearHoriAdvance) / 65536.0f;
    if (faceSpec.embolden > 0.0f) {
      // Outline units are 1/64 pixel. At 60 px and 0.06 the enlarged size is 240, the strength
      // 922, and the advance grows by 14.4 enlarged or 3.6 atlas pixels, making room for the
      // thicker strokes.
      const FT_Pos strength = FT_Pos(std::lround(faceSpec.embolden * hiSize * 64.0f));
      FT_Outline_EmboldenXY(&slot->outline, strength, strength);
      advanceHi += float(strength) / 64.0f;
    }
    glyph.advance = advanceHi / kSupersample;

    if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL))
      throw std::runtime_error("cannot render glyph U+" + std::to_string(codepoint) + " of " + faceSpec.file);
    const FT_Bitmap& bitmap = slot->bitmap;
    if (bitmap.width == 0 || bitmap.rows == 0) return glyph;  // blank: advance only

    const int left = slot->bitmap_left, top = slot->bitmap_top;
    const int right = left + int(bitmap.width), bottom = top - int(bitmap.rows);
    // Edges are rounded outwards to whole atlas pixels, then padded by the spread. With left -5,
    // right 50 and spread 8, the cell runs from -10 to 21 and is 31 wide. Vertical values count
    // upwards from the baseline, so here the top is rounded up and the bottom down.
    const int cellLeft = FloorDiv(left, kSupersample) - spread;
    const int cellRight = CeilDiv(right, kSupersample) + spread;
    const int cellTop = CeilDiv(top, kSupersample) + spread;
    const int cellBottom = FloorDiv(bottom, kSupersample) - spread;
    glyph.width = cellRight - cellLeft;
    glyph.height = cellTop - cellBottom;
    glyph.bearingX = cellLeft;
    glyph.bearingY = cellTop;

    const int hiWidth = glyph.width * kSupersample, hiHeight = glyph.height * kSupersample;
    std::vector<uint8_t> coverage(size_t(hiWidth) * hiHeight, 0);
    // Places the bitmap inside the enlarged cell; with left -5 and cellLeft -10 it starts at
    // column 35. The vertical offset counts down from the cell top, as the rows do.
    const int offsetX = left - cellLeft * kSupersample, offsetY = cellTop * kSupersample - top;
    for (unsigned row = 0; row < bitmap.rows; ++row) {
      // Rows lie pitch bytes apart, which can be more than the width, so each is copied
      // separately.
      const unsigned char* src = bitmap.buffer + ptrdiff_t(row) * bitmap.pitch;
      std::copy(src, src + bitmap.width, coverage.begin() + ptrdiff_t(offsetY + int(row)) * hiWidth + offsetX);
    }

    const GlyphChannels channels =
        BuildGlyphChannels(coverage, hiWidth, hiHeight, kSupersample, float(spread), outlineWidth);
    glyph.rgba.resize(size_t(glyph.width) * glyph.height * 4);
    for (size_t i = 0; i < channels.fill.size(); ++i) {
      glyph.rgba[i * 4 + 0] = channels.fill[i];
      glyph.rgba[i * 4 + 1] = channels.outline[i];
      glyph.rgba[i * 4 + 2] = 0;
      glyph.rgba[i * 4 + 3] = channels.distance[i];
    }
    return glyph;
  }
};

GlyphRasteriser::GlyphRasteriser() : _impl(std::make_unique<Impl>()) {}
GlyphRasteriser::~GlyphRasteriser() = default;

// Index 0 is FreeType's answer for an unmapped character. The first query for a face opens it and
// so can throw.
bool GlyphRasteriser::HasGlyph(const FaceSpec& face, uint32_t codepoint) {
  return FT_Get_Char_Index(_impl->Open(face.file), codepoint) != 0;
}

// The reference stays valid until the rasteriser is destroyed, also while more glyphs are added.
// If rasterising throws, nothing is cached.
const RasterGlyph& GlyphRasteriser::Render(const FaceSpec& face, int pixelSize, int spread, float outlineWidth,
                                           uint32_t codepoint) {
  const auto key = std::make_tuple(face.file, pixelSize, face.embolden, spread, outlineWidth, codepoint);
  auto it = _impl->cache.find(key);
  if (it == _impl->cache.end())
    it = _impl->cache.emplace(key, _impl->Rasterise(face, pixelSize, spread, outlineWidth, codepoint)).first;
  return it->second;
}

LineMetrics GlyphRasteriser::Metrics(const FaceSpec& face, int pixelSize) {
  FT_Face ft = _impl->Open(face.file);
  // Converts font units to pixels. The descender is negative below the baseline and is negated:
  // -512 in a 2048-unit em at 64 px gives 16.
  const float scale = float(pixelSize) / float(ft->units_per_EM);
  return {ft->ascender * scale, -ft->descender * scale, ft->height * scale};
}

float GlyphRasteriser::Kerning(const FaceSpec& face, int pixelSize, uint32_t left, uint32_t right) {
  FT_Face ft = _impl->Open(face.file);
  if (!FT_HAS_KERNING(ft)) return 0.0f;
  FT_Vector delta{};
  if (FT_Get_Kerning(ft, FT_Get_Char_Index(ft, left), FT_Get_Char_Index(ft, right), FT_KERNING_UNSCALED, &delta))
    return 0.0f;
  // With 2048 units per em, -128 units at 64 px make -4 pixels.
  return float(delta.x) * float(pixelSize) / float(ft->units_per_EM);
}

std::string GlyphRasteriser::FaceName(const FaceSpec& face) {
  FT_Face ft = _impl->Open(face.file);
  std::string name = ft->family_name ? ft->family_name : "unknown";
  if (ft->style_name) name += std::string(" ") + ft->style_name;
  return name;
}

// An eighth of the size, rounded up: 64 gives 8 and 17 gives 3. The minimum of 2 also keeps
// OutlineWidth's upper limit at 1 or more, above its lower limit of 0.75, as std::clamp requires.
int GlyphRasteriser::Spread(int pixelSize) { return std::max(2, (pixelSize + 7) / 8); }

float GlyphRasteriser::OutlineWidth(int pixelSize) {
  // 3 px at 64 px glyphs, kept inside the distance field's reach.
  return std::clamp(pixelSize * 3.0f / 64.0f, 0.75f, float(Spread(pixelSize)) - 1.0f);
}

}  // namespace assetgen::fonts
