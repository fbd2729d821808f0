/*
 * Checks the generated font atlases against the texts the game has to draw with them. Fonts()
 * pairs a font with its string tables, RequiredCharacters() turns those into a set of code points,
 * and Variants() names the files to open. The parameterised test then reads each variant's JSON
 * descriptor, loads the picture it names and looks at the pixels of its glyph cells.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>

#include <nlohmann/json.hpp>
#include <stb_image.h>

#include "game/common/WorldTextKeys.h"
#include "localisation/StringTableFile.h"

using namespace testing_support;

namespace {
struct FontCase {
  std::string name;
  std::vector<std::string> languages;  // tables whose every character the font draws
  bool perResolution;
  std::vector<std::string> keys = {};  // only these keys' texts; empty: every key
};

void PrintTo(const FontCase& font, std::ostream* os) { *os << font.name; }

std::vector<std::string> AllLanguages() { return LanguageCodes(); }

// Built on the first call and then shared. ArialBlack lists no language, so just printable ASCII
// is asked of it; Scoreboard is checked in every language, but only for the WorldTextKeys texts.
const std::vector<FontCase>& Fonts() {
  static const std::vector<FontCase> fonts{
      {"ArialBlack", {}, true},          {"Posterboy", {"en"}, true},      {"German", {"de"}, true},
      {"French", {"fr"}, true},          {"Spanish", {"es"}, true},        {"Italian", {"it"}, true},
      {"Russian", {"ru"}, true},         {"Japanese", {"ja"}, true},       {"Korean", {"ko"}, true},
      {"Chinese", {"zh-CHS"}, true},
      {"Scoreboard", AllLanguages(), false, Pindrake::WorldTextKeys::Everything()},
  };
  return fonts;
}

struct Variant {
  std::string asset;  // path under the generated assets, without extension
  int resourceScale;
};

// German gives German_Scale1, German_Scale2 and German_Scale4; Scoreboard has a single file,
// expected to say scale 4.
std::vector<Variant> Variants(const FontCase& font) {
  if (!font.perResolution) return {{"FontAtlases/" + font.name, 4}};
  return {{"FontAtlases/" + font.name + "_Scale1", 1},
          {"FontAtlases/" + font.name + "_Scale2", 2},
          {"FontAtlases/" + font.name + "_Scale4", 4}};
}

std::set<uint32_t> RequiredCharacters(const FontCase& font) {
  std::set<uint32_t> chars;
  // Printable ASCII, space to tilde, is required of every font whatever its languages.
  for (uint32_t cp = 0x20; cp < 0x7F; ++cp) chars.insert(cp);
  for (const auto& code : font.languages) {
    const auto table = ReadStringTable(code);
    if (!table) ADD_FAILURE() << "string table " << code << " unreadable";
    // ADD_FAILURE doesn't stop the function, so the bad table is skipped here and the others are
    // still read.
    if (!table) continue;
    for (const auto& entry : *table) {
      if (!font.keys.empty() && std::find(font.keys.begin(), font.keys.end(), entry.key) == font.keys.end()) continue;
      // value_or returns a vector of its own, which the loop keeps alive; a text that gives no
      // code points adds nothing.
      for (uint32_t cp : CodePoints(entry.text).value_or(std::vector<uint32_t>{})) chars.insert(cp);
    }
  }
  return chars;
}

using Image = std::unique_ptr<unsigned char, void (*)(void*)>;

class GeneratedFont : public testing::TestWithParam<FontCase> {};
}  // namespace

TEST_P(GeneratedFont, EveryVariantDrawsEveryCharacterOfItsTables) {
  const FontCase& font = GetParam();
  const std::set<uint32_t> required = RequiredCharacters(font);
  const std::filesystem::path root = PINDRAKE_GENERATED_ASSETS_DIR;

  for (const Variant& variant : Variants(font)) {
    SCOPED_TRACE(variant.asset);
    std::ifstream in(root / (variant.asset + ".json"));
    ASSERT_TRUE(in) << "descriptor missing";
    const auto d = nlohmann::json::parse(in, nullptr, false);
    ASSERT_FALSE(d.is_discarded()) << "descriptor is not JSON";
    // The number defaults here and below are values the checks reject, so a field left out of the
    // descriptor fails.
    EXPECT_EQ(d.value("resourceScale", 0), variant.resourceScale);
    EXPECT_GT(d.value("lineHeight", 0.0), 0.0);
    EXPECT_GT(d.value("ascent", 0.0), 0.0);
    const int spread = d.value("distanceSpread", 0);
    EXPECT_GT(spread, 0);

    const auto imageFile = (root / variant.asset).parent_path() / d.value("image", std::string());
    int width = 0, height = 0, channels = 0;
    // Asking for 4 channels gives RGBA whatever the file holds, which the 4-byte steps below rely
    // on.
    Image image(stbi_load(imageFile.c_str(), &width, &height, &channels, 4), stbi_image_free);
    ASSERT_TRUE(image) << "atlas missing or unreadable: " << imageFile;
    EXPECT_EQ(width, d.value("atlasWidth", -1));
    EXPECT_EQ(height, d.value("atlasHeight", -1));
    const unsigned char* px = image.get();

    std::set<uint32_t> present;
    for (const auto& g : d.at("glyphs")) {
      const uint32_t id = g.at("id");
      EXPECT_TRUE(present.insert(id).second) << "glyph listed twice: " << id;
      const int x = g.at("x"), y = g.at("y"), w = g.at("w"), h = g.at("h");
      EXPECT_GT(g.at("advance").get<double>(), 0.0) << id;
      // A 0 by 0 cell has no pixels to test, but its character already counts as present.
      if (w == 0 && h == 0) continue;
      // Stops the test, because the loops below would otherwise read outside the picture.
      ASSERT_TRUE(x >= 0 && y >= 0 && x + w <= width && y + h <= height) << "cell outside the atlas: " << id;

      // Ink in the fill, a distance field reaching past it, nothing on the cell border.
      bool inked = false, halo = false, border = false;
      for (int row = y; row < y + h; ++row) {
        for (int col = x; col < x + w; ++col) {
          const unsigned char* t = px + (size_t(row) * width + col) * 4;
          inked |= t[0] >= 128 && t[3] > 128;
          halo |= t[0] == 0 && t[3] > 0 && t[3] < 128;
          const bool edge = row == y || col == x || row == y + h - 1 || col == x + w - 1;
          // Only red counts here, so the distance field may touch the cell's edge but the fill may
          // not.
          border |= edge && t[0] > 0;
        }
      }
      // Characters beyond the required ones may be in the atlas; their pixels are not judged.
      if (required.count(id)) {
        EXPECT_TRUE(inked) << "empty cell for U+" << std::hex << id;
        EXPECT_TRUE(halo) << "no distance field around U+" << std::hex << id;
        EXPECT_FALSE(border) << "glyph clipped at its cell for U+" << std::hex << id;
      }
    }
    for (uint32_t cp : required) EXPECT_TRUE(present.count(cp)) << "missing U+" << std::hex << cp;
  }
}

INSTANTIATE_TEST_SUITE_P(Fonts, GeneratedFont, testing::ValuesIn(Fonts()),
                         [](const testing::TestParamInfo<FontCase>& info) { return info.param.name; });
