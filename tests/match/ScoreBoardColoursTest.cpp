// Each bowler's scoreboard is in the colour of that bowler's badge on the
// result page: the generated board pictures against the atlas badges.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <nlohmann/json.hpp>

#include "engine/render/Image.h"
#include "game/match/ScoreBoardLayout.h"
#include "support/TestEngine.h"

namespace {

namespace Layout = Pindrake::ScoreBoardLayout;
constexpr int kPixelsPerUnit = 4;  // the board pictures' resolution

// Hue in turns (0..1) of a colour with some saturation, or -1 for a grey.
float Hue(glm::vec3 c) {
  const float hi = std::max({c.r, c.g, c.b}), lo = std::min({c.r, c.g, c.b}), d = hi - lo;
  if (hi <= 0.0f || d / hi < 0.25f) return -1.0f;
  float h = hi == c.r ? (c.g - c.b) / d : hi == c.g ? 2.0f + (c.b - c.r) / d : 4.0f + (c.r - c.g) / d;
  h /= 6.0f;
  return h < 0.0f ? h + 1.0f : h;
}

float HueApart(float a, float b) {
  const float d = std::abs(a - b);
  return std::min(d, 1.0f - d);
}

// The mean hue of a picture's coloured pixels (grey and see-through ones left out).
float MeanHue(const engine::Image& image, int x0, int y0, int w, int h) {
  float sx = 0.0f, sy = 0.0f;
  for (int y = y0; y < y0 + h; ++y)
    for (int x = x0; x < x0 + w; ++x) {
      const glm::vec4 p = glm::vec4(image.Pixel(x, y)) / 255.0f;
      const float hue = p.a > 0.5f ? Hue(glm::vec3(p)) : -1.0f;
      if (hue < 0.0f) continue;
      sx += std::cos(hue * 6.2831853f), sy += std::sin(hue * 6.2831853f);
    }
  const float mean = std::atan2(sy, sx) / 6.2831853f;
  return mean < 0.0f ? mean + 1.0f : mean;
}

}  // namespace

TEST(ScoreBoardColours, EachBowlersBoardTakesTheColourOfThatBowlersBadge) {
  testing_support::TestEngine t;
  auto atlas = t->assets.LoadJson("Atlases/MultiplayerAtlas_Scale1");
  ASSERT_TRUE(atlas);
  const auto sheetFile = t->assets.Resolve((*atlas)["texture"].get<std::string>(), {".png"});
  ASSERT_TRUE(sheetFile);
  const auto sheet = engine::Image::LoadPng(sheetFile->string());
  ASSERT_TRUE(sheet);
  float badge[4], board[4];
  for (int b = 0; b < 4; ++b) {
    const auto& el = (*atlas)["elements"]["Player" + std::to_string(b + 1) + "_icon"];
    const int ew = el["w"], eh = el["h"];
    badge[b] = MeanHue(*sheet, el["x"], sheet->height - int(el["y"]) - eh, ew, eh);

    const auto file = t->assets.Resolve("ScoreBoard" + std::to_string(b + 1), {".png"});
    ASSERT_TRUE(file) << "board " << b + 1;
    const auto picture = engine::Image::LoadPng(file->string());
    ASSERT_TRUE(picture);
    // The box of the bowler number, from the face's top left.
    const Layout::Rect face = Layout::Face(), name = Layout::NameBox();
    const int x0 = int((face.left - name.left) * kPixelsPerUnit), top = int((face.top - name.top) * kPixelsPerUnit);
    const int w = int(name.Width() * kPixelsPerUnit), h = int(name.Height() * kPixelsPerUnit);
    board[b] = MeanHue(*picture, x0, picture->height - top - h, w, h);
  }
  for (int b = 0; b < 4; ++b) {
    int nearest = 0;
    for (int other = 1; other < 4; ++other)
      if (HueApart(board[b], badge[other]) < HueApart(board[b], badge[nearest])) nearest = other;
    EXPECT_EQ(nearest, b) << "board " << b + 1 << " hue " << board[b];
  }
}
