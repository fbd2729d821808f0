/*
 * Builds one font's RGBA sheet and JSON descriptor from its face chain and character sets. Each
 * character goes to the first face that has it, is rendered through the shared rasteriser, packed,
 * and copied into the sheet. Glyphs, sizes and packed rectangles share one index order, so nothing
 * may be dropped or reordered between those steps. Spread and outline width come from the primary
 * face's size and are used for every face, because the descriptor has a single value for each.
 */
#include "fonts/FontAtlas.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <stdexcept>

#include "common/ShelfPacker.h"

namespace assetgen::fonts {

namespace {
// One empty texel between cells keeps bilinear filtering from bleeding.
constexpr int kCellGap = 1;
// Pair adjustments smaller than this are not worth a descriptor entry.
constexpr float kMinKerning = 0.25f;

double Round2(float value) { return std::round(double(value) * 100.0) / 100.0; }

// Pads to at least four digits: 0x41 gives U+0041 and 0x1F600 gives U+1F600. Even eight digits fit
// the buffer.
std::string Hex(uint32_t codepoint) {
  char text[16];
  std::snprintf(text, sizeof text, "U+%04X", unsigned(codepoint));
  return text;
}

// The raster pointer leads into the rasteriser's cache and owns nothing. It stays valid while
// later glyphs are rendered because map nodes don't move.
struct PlacedGlyph {
  uint32_t codepoint;
  size_t face;
  const RasterGlyph* raster;
};
}  // namespace

FontAtlasImage BuildFontAtlas(GlyphRasteriser& rasteriser, const FontSpec& font, const std::string& assetName,
                              int resourceScale, const std::set<uint32_t>& required,
                              const std::set<uint32_t>& optional) {
  if (font.faces.empty()) throw std::runtime_error(font.name + ": no faces");
  const FaceSpec& primary = font.faces.front();
  const int primarySize = PixelSize(primary, resourceScale);
  const int spread = GlyphRasteriser::Spread(primarySize);
  const float outlineWidth = GlyphRasteriser::OutlineWidth(primarySize);

  // The set merges characters found in both inputs and fixes ascending code point order for the
  // glyph list.
  std::set<uint32_t> wanted = required;
  wanted.insert(optional.begin(), optional.end());
  std::vector<PlacedGlyph> glyphs;
  std::string missing;
  for (uint32_t cp : wanted) {
    size_t face = 0;
    while (face < font.faces.size() && !rasteriser.HasGlyph(font.faces[face], cp)) ++face;
    // An optional character without a face is dropped quietly. Required ones are collected first,
    // so the exception names them all at once.
    if (face == font.faces.size()) {
      if (required.count(cp)) {
        missing += ' ';
        missing += Hex(cp);
      }
      continue;
    }
    const FaceSpec& faceSpec = font.faces[face];
    glyphs.push_back({cp, face, &rasteriser.Render(faceSpec, PixelSize(faceSpec, resourceScale), spread, outlineWidth, cp)});
  }
  if (!missing.empty()) throw std::runtime_error(assetName + ": no face has" + missing);

  std::vector<RectSize> sizes;
  sizes.reserve(glyphs.size());
  for (const auto& g : glyphs) sizes.push_back({g.raster->width, g.raster->height});
  // Blank glyphs go in as 0 x 0 entries, which keeps rects[i] matched to glyphs[i].
  const Packing packing = PackShelves(sizes, kCellGap, kMaxAtlasSide, SheetWidths::PowersOfTwo, assetName + " glyphs");

  FontAtlasImage image;
  image.width = packing.width;
  image.height = packing.height;
  image.rgba.assign(size_t(packing.width) * packing.height * 4, 0);
  auto glyphList = nlohmann::json::array();
  for (size_t i = 0; i < glyphs.size(); ++i) {
    const RasterGlyph& raster = *glyphs[i].raster;
    const PackedRect& rect = packing.rects[i];
    CopyToSheet(image.rgba, packing.width, rect, raster.rgba);
    glyphList.push_back({{"id", glyphs[i].codepoint},
                         {"x", rect.x},
                         {"y", rect.y},
                         {"w", raster.width},
                         {"h", raster.height},
                         {"bearingX", raster.bearingX},
                         {"bearingY", raster.bearingY},
                         {"advance", Round2(raster.advance)}});
  }

  // Pairs only within one face: a face's table says nothing about another's glyphs.
  auto kerning = nlohmann::json::array();
  // Visits ordered pairs, since left-right and right-left adjust differently; the work grows with
  // the square of the glyph count.
  for (const auto& left : glyphs) {
    for (const auto& right : glyphs) {
      if (left.face != right.face) continue;
      const FaceSpec& faceSpec = font.faces[left.face];
      const float amount = rasteriser.Kerning(faceSpec, PixelSize(faceSpec, resourceScale), left.codepoint, right.codepoint);
      // The threshold is in pixels at this resource scale, so -0.6 at scale 4 is kept, while the
      // same pair at scale 1 is about -0.15 and dropped.
      if (std::fabs(amount) >= kMinKerning) kerning.push_back({left.codepoint, right.codepoint, Round2(amount)});
    }
  }

  auto faceNames = nlohmann::json::array();
  for (const auto& face : font.faces) faceNames.push_back(rasteriser.FaceName(face));
  const LineMetrics metrics = rasteriser.Metrics(primary, primarySize);
  image.descriptor = {
      {"name", assetName},
      {"image", assetName + ".png"},
      {"faces", faceNames},
      {"size", primarySize},
      {"resourceScale", resourceScale},
      {"lineHeight", Round2(metrics.lineHeight)},
      {"ascent", Round2(metrics.ascent)},
      {"descent", Round2(metrics.descent)},
      {"atlasWidth", packing.width},
      {"atlasHeight", packing.height},
      {"channels", {{"fill", "r"}, {"outline", "g"}, {"distance", "a"}}},
      {"distanceSpread", spread},
      {"outlineWidth", Round2(outlineWidth)},
      {"glyphs", glyphList},
      {"kerning", kerning},
  };
  return image;
}

}  // namespace assetgen::fonts
