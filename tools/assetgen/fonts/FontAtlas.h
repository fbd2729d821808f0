#pragma once
// One bitmap font: its glyphs packed into an atlas image plus the descriptor.
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "fonts/FontCatalogue.h"
#include "fonts/GlyphRasteriser.h"

namespace assetgen::fonts {

struct FontAtlasImage {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> rgba;
  nlohmann::json descriptor;
};

inline constexpr int kMaxAtlasSide = 2048;

// `required` characters must be drawn by one of the font's faces (throws
// otherwise); `optional` ones are added where a face has them.
FontAtlasImage BuildFontAtlas(GlyphRasteriser& rasteriser, const FontSpec& font, const std::string& assetName,
                              int resourceScale, const std::set<uint32_t>& required,
                              const std::set<uint32_t>& optional);

}  // namespace assetgen::fonts
