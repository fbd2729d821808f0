// Textures by asset path: decoding, orientation, caching and the fallback.
#include <gtest/gtest.h>

#include <stb_image_write.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/render/TextureCache.h"
#include "support/TestEngine.h"

using namespace engine;

TEST(TextureCache, LoadsPngsBottomRowFirstAndSharesThem) {
  testing_support::TestEngine t;
  const auto root = testing_support::MakeTempDir("pindrake-tex");
  std::filesystem::create_directories(root / "TestPictures");
  // 2x2: top row red, green; bottom row blue, white (files store the top row first).
  const uint8_t px[] = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 255};
  // The last argument is the row stride in bytes: 2 pixels of 4 bytes each.
  ASSERT_TRUE(stbi_write_png((root / "TestPictures/checker.png").c_str(), 2, 2, 4, px, 8));
  t->assets.AddRoot(root);

  auto& cache = t->System<TextureCache>();
  auto texture = cache.Load("TestPictures/checker");
  ASSERT_EQ(texture->width(), 2);
  ASSERT_EQ(texture->height(), 2);
  // This has to come before the first Pixel call, which needs the decoded data; width and height
  // alone leave the picture packed.
  EXPECT_FALSE(texture->unpacked()) << "a picture nobody looked at stays packed";
  // Row 0 is the bottom one, so the file's first row, red then green, is read back at y = 1.
  EXPECT_EQ(texture->Pixel(0, 1), glm::u8vec4(255, 0, 0, 255)) << "top left";
  EXPECT_EQ(texture->Pixel(0, 0), glm::u8vec4(0, 0, 255, 255)) << "bottom left";
  // Compares the handles, so a second texture with equal pixels would fail here.
  EXPECT_EQ(cache.Load("TestPictures/checker"), texture);
  EXPECT_FALSE(t->log.Contains("not found"));

  // Unused textures can be dropped; held ones stay.
  auto other = cache.Load("BallSkins/missing");
  other.reset();
  // Only the fallback texture counts: its last outside handle was just reset, while the local
  // texture still holds the checker.
  EXPECT_EQ(cache.UnloadUnused(), 1);
  EXPECT_TRUE(cache.IsCached("TestPictures/checker"));
  EXPECT_FALSE(cache.IsCached("BallSkins/missing"));
  std::filesystem::remove_all(root);
}

TEST(TextureCache, APictureWhoseDataBreaksOffShowsTheBrokenColourAtItsOwnSize) {
  testing_support::TestEngine t;
  const auto root = testing_support::MakeTempDir("pindrake-tex");
  std::vector<uint8_t> px(16 * 8 * 4);
  // The product wraps at 256 when stored: i = 7 gives 259, kept as 3.
  for (size_t i = 0; i < px.size(); ++i) px[i] = uint8_t(i * 37);
  ASSERT_TRUE(stbi_write_png((root / "whole.png").c_str(), 16, 8, 4, px.data(), 16 * 4));
  std::ifstream in(root / "whole.png", std::ios::binary);
  std::string bytes{std::istreambuf_iterator<char>(in), {}};
  { std::ofstream(root / "cut.png", std::ios::binary) << bytes.substr(0, bytes.size() / 2); }
  t->assets.AddRoot(root);
  auto texture = t->System<TextureCache>().Load("cut");
  // A PNG states its size at the front, so the half that is left still gives 16 by 8.
  ASSERT_EQ(texture->width(), 16);
  ASSERT_EQ(texture->height(), 8);
  EXPECT_EQ(t->log.CountOfType(LogType::Error), 0u) << "only the header has been read";
  // The first look at a pixel forces the decoding, which fails on the cut data.
  EXPECT_EQ(texture->Pixel(3, 5), Texture::kBrokenColour);
  EXPECT_EQ(texture->pixels().size(), px.size());
  // Said once, with the asset's path, like a missing picture.
  EXPECT_EQ(t->log.CountOfType(LogType::Error), 1u);
  EXPECT_TRUE(t->log.Contains("Texture \"cut\" cannot be decoded"));
  std::filesystem::remove_all(root);
}

TEST(TextureCache, MissingOrBrokenPicturesFallBackToASolidColourWithAnError) {
  testing_support::TestEngine t;
  const auto root = testing_support::MakeTempDir("pindrake-tex");
  { std::ofstream(root / "broken.png") << "not a picture"; }
  t->assets.AddRoot(root);
  auto& cache = t->System<TextureCache>();
  for (const char* path : {"Nowhere/nothing", "broken"}) {
    SCOPED_TRACE(path);
    // Without this the second path would also count the first one's error.
    t->log.Clear();
    auto texture = cache.Load(path);
    ASSERT_TRUE(texture);
    // With no readable header there is no size to keep, unlike the cut picture above.
    EXPECT_EQ(texture->width(), 1);
    EXPECT_EQ(texture->Pixel(0, 0), glm::u8vec4(255, 0, 255, 255));
    EXPECT_EQ(t->log.CountOfType(LogType::Error), 1u);
    EXPECT_TRUE(t->log.Contains(path));
  }
  std::filesystem::remove_all(root);
}
