// Bitmap fonts for the 2D pages and the in-world 3D text, cut at build time
// from the system's outline faces. Format: FONTS.md beside this file.
#include <fstream>
#include <sstream>

#include "Generator.h"
#include "fonts/CharacterSet.h"
#include "fonts/FontAtlas.h"
#include "fonts/FontCatalogue.h"
#include "fonts/GlyphRasteriser.h"
#include "fonts/StringTables.h"
#include "fonts/TextPalette.h"

namespace assetgen::fonts {

namespace {
// Opponent names and home towns are shown in the menu fonts too.
std::string ReadOpponentProfiles(const std::filesystem::path& sourceAssets) {
  for (const char* ext : {".json", ".txt", ".bytes"}) {
    std::ifstream in(sourceAssets / (std::string("SurvivalModeProfiles") + ext), std::ios::binary);
    if (!in) continue;
    std::stringstream buffer;
    buffer << in.rdbuf();
    return buffer.str();
  }
  return {};
}

void WriteFont(const Context& ctx, GlyphRasteriser& rasteriser, const FontSpec& font, const std::string& assetName,
               int resourceScale, const FontCharacters& chars) {
  FontAtlasImage atlas = BuildFontAtlas(rasteriser, font, assetName, resourceScale, chars.required, chars.optional);
  // The menu fonts recolour the pages' label colours; the in-world font shows colours as given.
  if (font.perResolution) atlas.descriptor["palette"] = MenuTextPalette();
  WritePng(ctx.Prepare("FontAtlases/" + assetName + ".png"), atlas.width, atlas.height, atlas.rgba);
  std::ofstream out(ctx.Prepare("FontAtlases/" + assetName + ".json"));
  out << atlas.descriptor.dump(1) << '\n';
  if (!out) throw std::runtime_error("cannot write descriptor of " + assetName);
}

void GenerateFonts(const Context& ctx) {
  const auto tables = ReadAllStringTables(ctx.sourceAssets);
  const std::string profiles = ReadOpponentProfiles(ctx.sourceAssets);
  GlyphRasteriser rasteriser;
  for (const FontSpec& font : FontCatalogue()) {
    const FontCharacters chars = CharactersFor(font, tables, profiles);
    if (!font.perResolution) {
      WriteFont(ctx, rasteriser, font, font.name, 4, chars);
      continue;
    }
    for (const ResolutionLevel& level : ResolutionLevels())
      WriteFont(ctx, rasteriser, font, font.name + level.suffix, level.resourceScale, chars);
  }
}
}  // namespace

}  // namespace assetgen::fonts

PINDRAKE_ASSET_GENERATOR("fonts", assetgen::fonts::GenerateFonts);
