/*
 * Feeds hand-written JSON descriptors to the font and atlas loaders and checks that a bad one is
 * refused without an exception and with a log entry. Each table opens with a sound descriptor,
 * which proves that the rest fail for their content and not for their location. Each case writes
 * its text into a fresh temporary root, loads it from there, and compares the result and the log
 * with the expected outcome.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/Assets.h"
#include "engine/Log.h"
#include "engine/text/BitmapFont.h"
#include "engine/ui/Atlas.h"
#include "support/TestEngine.h"

using namespace engine;

namespace {

// Descriptors written into a private asset root.
struct DescriptorRoot {
  // Member order matters: assets is built with a reference to log, so log has to come first.
  std::filesystem::path root = testing_support::MakeTempDir("descriptors");
  Log log;
  Assets assets{log};
  DescriptorRoot() {
    // Drops the roots already present, so a lookup can find only what the test wrote.
    assets.ClearRoots();
    assets.AddRoot(root);
    std::filesystem::create_directories(root / "FontAtlases");
    std::filesystem::create_directories(root / "Atlases");
  }
  ~DescriptorRoot() { std::filesystem::remove_all(root); }
  void Write(const std::string& assetPath, const std::string& text) {
    // The stream is a temporary that closes at the end of the statement, so the text is on disk
    // before a loader opens it.
    std::ofstream(root / (assetPath + ".json")) << text;
  }
};

struct Case {
  const char* what;
  std::string descriptor;
  bool loads;
};

}  // namespace

TEST(MalformedDescriptors, AFontWithAFieldOfTheWrongKindIsLoggedAndMissing) {
  // A valid glyph for 'A' (65), shared by many rows so that the field named in the row is the only
  // thing wrong.
  const std::string glyph = R"({"id": 65, "x": 1, "y": 2, "w": 3, "h": 4, "advance": 5})";
  // Several numbers are chosen for their range. 4294967396 is 2^32 + 100 and would wrap to a
  // plausible 100 in 32 bits; 1e20 fits no 64-bit integer; 1e300 is a valid double but far above
  // the largest float, about 3.4e38.
  const Case cases[] = {
      {"a sound font", R"({"size": 16, "atlasWidth": 64, "atlasHeight": 64, "glyphs": [)" + glyph +
                           R"(], "kerning": [[65, 65, -1.5]], "palette": [{"authored": [0,0,1,1], "fill": [1,1,1,1], "outline": [0,0,0,1]}]})",
       true},
      {"size as text", R"({"size": "big", "glyphs": [)" + glyph + "]}", false},
      {"image as a number", R"({"image": 7, "glyphs": [)" + glyph + "]}", false},
      {"glyphs as a number", R"({"glyphs": 3})", false},
      {"a glyph as a list", R"({"glyphs": [[65, 1, 2]]})", false},
      {"advance as text", R"({"glyphs": [{"id": 65, "advance": "wide"}]})", false},
      {"a huge glyph id", R"({"glyphs": [{"id": 1e20, "advance": 5}]})", false},
      {"a glyph id past Unicode", R"({"glyphs": [{"id": 4294967396, "advance": 5}]})", false},
      {"a negative glyph id", R"({"glyphs": [{"id": -1, "advance": 5}]})", false},
      {"a glyph without an id", R"({"glyphs": [{"advance": 5}]})", false},
      {"a kerning amount as text", R"({"glyphs": [)" + glyph + R"(], "kerning": [[65, 66, "x"]]})", false},
      {"a kerning pair beyond Unicode", R"({"glyphs": [)" + glyph + R"(], "kerning": [[1e30, 66, 1]]})", false},
      {"kerning as an object", R"({"glyphs": [)" + glyph + R"(], "kerning": {"a": 1}})", false},
      {"a palette colour of three", R"({"glyphs": [)" + glyph +
                                        R"(], "palette": [{"authored": [0,0,1], "fill": [1,1,1,1], "outline": [0,0,0,1]}]})",
       false},
      {"a palette colour as text", R"({"glyphs": [)" + glyph +
                                       R"(], "palette": [{"authored": "blue", "fill": [1,1,1,1], "outline": [0,0,0,1]}]})",
       false},
      {"an atlas of no width", R"({"atlasWidth": 0, "glyphs": [)" + glyph + "]}", false},
      {"a size beyond a float", R"({"size": 1e300, "glyphs": [)" + glyph + "]}", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Made anew for each case, so a message logged for an earlier row cannot satisfy this one.
    DescriptorRoot d;
    d.Write("FontAtlases/Crafted", c.descriptor);
    std::shared_ptr<BitmapFont> font;
    EXPECT_NO_THROW(font = BitmapFont::Load(d.assets, d.log, "Crafted"));
    EXPECT_EQ(font != nullptr, c.loads);
    // Checked in both directions: a refused font must be logged, and a sound one must not be.
    EXPECT_EQ(d.log.Contains("font Crafted is malformed"), !c.loads);
    if (font) {
      ASSERT_NE(font->Find('A'), nullptr);
      // Two advances of 5 and one kerning step between them: 5 + 5 - 1.5 = 8.5.
      EXPECT_FLOAT_EQ(font->Measure("AA").x, 5.0f + 5.0f - 1.5f);
    }
  }
}

TEST(MalformedDescriptors, AnAtlasWithAFieldOfTheWrongKindIsLoggedAndMissing) {
  // No picture is ever written, so the sound row also shows that an atlas loads from its
  // descriptor alone.
  const Case cases[] = {
      {"a sound atlas", R"({"texture": "Atlases/Crafted.png", "width": 64, "height": 32, "elements": {"Star": {"x": 16, "y": 8, "w": 16, "h": 8}}})", true},
      {"texture as a number", R"({"texture": 1, "elements": {}})", false},
      {"width as text", R"({"width": "wide", "elements": {}})", false},
      {"a height of zero", R"({"height": 0, "elements": {}})", false},
      {"elements as a list", R"({"elements": [{"x": 1}]})", false},
      {"elements as a number", R"({"elements": 5})", false},
      {"an element as a number", R"({"elements": {"Star": 5}})", false},
      {"a corner as text", R"({"elements": {"Star": {"x": "left"}}})", false},
      {"a size beyond a float", R"({"elements": {"Star": {"w": 1e300}}})", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    DescriptorRoot d;
    d.Write("Atlases/Crafted", c.descriptor);
    ui::AtlasLibrary atlases(d.assets, d.log);
    bool loaded = false;
    EXPECT_NO_THROW(loaded = atlases.Load("Atlases/Crafted", ""));
    EXPECT_EQ(loaded, c.loads);
    // The library's own record has to agree with the returned flag, so a refused atlas does not
    // remain half registered.
    EXPECT_EQ(atlases.IsLoaded("Atlases/Crafted"), c.loads);
    EXPECT_EQ(d.log.Contains("atlas Atlases/Crafted is malformed"), !c.loads);
    if (c.loads) {
      auto star = atlases.Find("Star");
      ASSERT_TRUE(star);
      // Corners are divided by the atlas size: 16 / 64 and 8 / 32 give 0.25, and (16 + 16) / 64
      // and (8 + 8) / 32 give 0.5.
      EXPECT_EQ(star->uvMin(), glm::vec2(0.25f, 0.25f));
      EXPECT_EQ(star->uvMax(), glm::vec2(0.5f, 0.5f));
    }
  }
}
