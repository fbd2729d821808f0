// Pictures written to disk: every write is checked.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/render/Image.h"
#include "support/TestEngine.h"

namespace {
engine::Image Checker() {
  engine::Image image{8, 4, std::vector<uint8_t>(8 * 4 * 4)};
  // The 128 bytes all differ, as 251 is prime and larger than their count, so swapped channels,
  // rows or pixels cannot compare equal. Alpha varies too: the first pixel's is 3 * 37 = 111.
  for (size_t i = 0; i < image.rgba.size(); ++i) image.rgba[i] = uint8_t((i * 37) % 251);
  return image;
}
}  // namespace

TEST(ImagePng, WritesAPictureThatReadsBackAndReportsAWriteTheDiskRefuses) {
  const auto dir = testing_support::MakeTempDir("png");
  const engine::Image image = Checker();
  std::string error;
  ASSERT_TRUE(image.SavePng((dir / "shot.png").string(), error)) << error;
  const auto back = engine::Image::LoadPng((dir / "shot.png").string());
  ASSERT_TRUE(back.has_value());
  EXPECT_EQ(back->rgba, image.rgba);

  // A full disk: the file opens but no byte fits.
  ASSERT_TRUE(std::filesystem::exists("/dev/full"));
  EXPECT_FALSE(image.SavePng("/dev/full", error));
  EXPECT_NE(error.find("cannot write /dev/full"), std::string::npos) << error;
  // A failed save must not delete its target as if it were a half-written file.
  EXPECT_TRUE(std::filesystem::exists("/dev/full"));
  // Here the open itself fails, as the parent folder is missing.
  EXPECT_FALSE(image.SavePng((dir / "no-such-folder" / "shot.png").string(), error));
  std::filesystem::remove_all(dir);
}
