// 3D text: layout against the anchor, and drawn with a tiny generated font.
#include <gtest/gtest.h>

#include <fstream>

#include <stb_image_write.h>

#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/TextMesh.h"
#include "render/GlTestScene.h"

using namespace engine;

namespace {

// "Tiny": 10 px em, one 8x8 solid glyph 'A' (bearing 1, 7; advance 10) and a space.
std::filesystem::path WriteTinyFont() {
  const auto root = testing_support::MakeTempDir("pindrake-font");
  std::filesystem::create_directories(root / "FontAtlases");
  std::vector<uint8_t> px(16 * 16 * 4, 0);
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x)
      for (int c : {0, 1, 3}) px[size_t((y * 16 + x) * 4 + c)] = 255;
  stbi_write_png((root / "FontAtlases/Tiny.png").c_str(), 16, 16, 4, px.data(), 64);
  std::ofstream(root / "FontAtlases/Tiny.json") << R"({"name": "Tiny", "image": "Tiny.png", "size": 10,
    "lineHeight": 12, "ascent": 8, "descent": 3, "atlasWidth": 16, "atlasHeight": 16, "distanceSpread": 0,
    "glyphs": [{"id": 32, "x": 0, "y": 0, "w": 0, "h": 0, "bearingX": 0, "bearingY": 0, "advance": 5},
               {"id": 65, "x": 0, "y": 0, "w": 8, "h": 8, "bearingX": 1, "bearingY": 7, "advance": 10}],
    "kerning": []})";
  return root;
}

void ExpectVec2(const glm::vec3& v, glm::vec2 expected, const char* what) {
  EXPECT_NEAR(v.x, expected.x, 1e-4f) << what;
  EXPECT_NEAR(v.y, expected.y, 1e-4f) << what;
}

}  // namespace

TEST(TextMesh, AnchorPlacesTheBlockAndAlignmentTheLines) {
  testing_support::TestEngine t;
  const auto root = WriteTinyFont();
  t->assets.AddRoot(root);
  auto* o = t->CreateObject("Score");
  auto* text = o->AddComponent<TextMesh>("Tiny", "AA");
  ASSERT_TRUE(text->hasFont());
  ASSERT_EQ(o->GetComponent<MeshRenderer>()->mesh, text->mesh());
  EXPECT_EQ(text->glyphCount(), 2);

  // Two glyphs advance 20 px; a line is 12 px with the top 8 px above the baseline; 0.1 units a pixel.
  struct Case {
    TextAnchor anchor;
    glm::vec2 blockMin, blockMax;
  };
  const Case cases[] = {
      {TextAnchor::UpperLeft, {0.0f, -1.2f}, {2.0f, 0.0f}},
      {TextAnchor::MiddleCenter, {-1.0f, -0.6f}, {1.0f, 0.6f}},
      {TextAnchor::LowerRight, {-2.0f, 0.0f}, {0.0f, 1.2f}},
      {TextAnchor::UpperCenter, {-1.0f, -1.2f}, {1.0f, 0.0f}},
  };
  for (const auto& c : cases) {
    text->SetAnchor(c.anchor);
    ExpectVec2(text->blockBounds().min, c.blockMin, "block min");
    ExpectVec2(text->blockBounds().max, c.blockMax, "block max");
    // The ink sits inside the block: glyph cells start 1 px in and 1 px below the top.
    const Bounds& ink = text->mesh()->bounds();
    ExpectVec2(ink.min, {c.blockMin.x + 0.1f, c.blockMax.y - 0.9f}, "ink min");
    ExpectVec2(ink.max, {c.blockMin.x + 1.9f, c.blockMax.y - 0.1f}, "ink max");
  }

  // Right alignment ends the short second line under the first; bigger sizes scale everything.
  text->SetAnchor(TextAnchor::UpperLeft);
  text->SetAlignment(TextAlignment::Right);
  text->SetText("AA\nA");
  EXPECT_EQ(text->glyphCount(), 3);
  ExpectVec2(text->blockBounds().min, {0.0f, -2.4f}, "two lines");
  const auto& pos = text->mesh()->positions;
  ASSERT_EQ(pos.size(), 12u);
  EXPECT_NEAR(pos[8].x, 1.1f, 1e-4f) << "second line's glyph under the first line's second";
  EXPECT_NEAR(pos[8].y, -1.2f - 0.9f, 1e-4f);
  text->SetCharacterSize(2.0f);
  ExpectVec2(text->blockBounds().min, {0.0f, -4.8f}, "characterSize 2");
  text->SetCharacterSize(1.0f);
  text->SetFontSize(20.0f);
  ExpectVec2(text->blockBounds().min, {0.0f, -4.8f}, "fontSize twice the em");

  // A shadow adds one quad per glyph behind the text.
  text->SetShadow(true);
  EXPECT_EQ(text->mesh()->positions.size(), 24u);
  std::filesystem::remove_all(root);
}

TEST(TextMesh, MissingFontLogsAndDrawsNothing) {
  testing_support::TestEngine t;
  auto* text = t->CreateObject("Label")->AddComponent<TextMesh>("NoSuchFont", "hello");
  EXPECT_FALSE(text->hasFont());
  EXPECT_EQ(text->glyphCount(), 0);
  EXPECT_TRUE(text->mesh()->indices.empty());
  EXPECT_GE(t->log.CountOfType(LogType::Error), 1u);
  t.Frames(1);
}

TEST(TextMesh, DrawsTintedGlyphsWithAShadow) {
  render_test::GlTestScene scene(128, 128);
  REQUIRE_GL(scene);
  const auto root = WriteTinyFont();
  scene->assets.AddRoot(root);
  auto* cam = scene->CreateObject("Camera");
  cam->AddComponent<Camera>()->backgroundColor = {0, 0, 0, 1};
  auto* label = scene->CreateObject("Label");
  label->SetPosition({0, 0, 20});
  auto* text = label->AddComponent<TextMesh>("Tiny", "A");
  text->SetAnchor(TextAnchor::MiddleCenter);
  text->SetCharacterSize(10.0f);  // 1 unit per font pixel: the glyph is 8 units wide
  text->SetColor({1, 0, 0, 1});
  text->SetShadow(true, {0, 0, 1, 1}, {3, -3});

  const Image img = scene.Frame();
  const auto* camera = cam->GetComponent<Camera>();
  auto at = [&](glm::vec3 world) {
    const glm::vec3 s = camera->WorldToScreenPoint(world + label->position());
    return img.Pixel(int(s.x), int(s.y));
  };
  // The glyph spans x -4..4, y -3..5 round the block centre; its shadow sits 3 right and 3 down.
  const glm::u8vec4 centre = at({0, 0, 0});
  EXPECT_GT(centre.r, 200);
  EXPECT_LT(centre.b, 60) << "the text covers its shadow";
  const glm::u8vec4 shadow = at({5.5f, -4.5f, 0});
  EXPECT_GT(shadow.b, 200) << "the shadow peeks out below right";
  EXPECT_LT(shadow.r, 60);
  EXPECT_EQ(at({-9, 9, 0}), glm::u8vec4(0, 0, 0, 255)) << "background beyond the glyph";

  // A new colour recolours the text, not its shadow.
  text->SetColor({0, 1, 0, 1});
  const Image again = scene.Frame();
  auto nowAt = [&](glm::vec3 world) {
    const glm::vec3 s = camera->WorldToScreenPoint(world + label->position());
    return again.Pixel(int(s.x), int(s.y));
  };
  EXPECT_GT(nowAt({0, 0, 0}).g, 200);
  EXPECT_LT(nowAt({0, 0, 0}).r, 60);
  EXPECT_GT(nowAt({5.5f, -4.5f, 0}).b, 200) << "the shadow keeps its own colour";
  std::filesystem::remove_all(root);
}
