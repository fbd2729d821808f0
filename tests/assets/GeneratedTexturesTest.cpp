// The alley, ball and pin pictures the asset tool paints: present, sized as
// the game loads them, repeating where they are laid side by side, and each
// one its own look.
#include <gtest/gtest.h>
#include <stb_image.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace {

const std::filesystem::path kGenerated = PINDRAKE_GENERATED_ASSETS_DIR;

const std::vector<std::string> kThemes = {"Classic", "Neptune", "Craft", "Sweet", "Throne",
                                          "MayanTemple", "NightCity", "TheGate", "Snow", "Invasion"};
constexpr int kBallSkins = 72;

struct Picture {
  int width = 0, height = 0;
  std::vector<unsigned char> rgba;

  const unsigned char* At(int x, int y) const { return &rgba[(size_t(y) * size_t(width) + size_t(x)) * 4]; }
};

Picture Load(const std::string& assetPath) {
  Picture p;
  const auto file = kGenerated / (assetPath + ".png");
  int channels = 0;
  unsigned char* data = stbi_load(file.c_str(), &p.width, &p.height, &channels, 4);
  if (data) {
    p.rgba.assign(data, data + size_t(p.width) * size_t(p.height) * 4);
    stbi_image_free(data);
  }
  return p;
}

std::string BallSkin(int n) {
  char name[32];
  std::snprintf(name, sizeof name, "BallSkins/ball%02d", n);
  return name;
}

double PixelDiff(const unsigned char* a, const unsigned char* b) {
  return (std::abs(a[0] - b[0]) + std::abs(a[1] - b[1]) + std::abs(a[2] - b[2])) / 3.0;
}

// Mean difference between columns x0 and x1 (or rows, when `rows`).
double LineDiff(const Picture& p, int i0, int i1, bool rows) {
  double sum = 0.0;
  const int n = rows ? p.width : p.height;
  for (int k = 0; k < n; ++k) sum += rows ? PixelDiff(p.At(k, i0), p.At(k, i1)) : PixelDiff(p.At(i0, k), p.At(i1, k));
  return sum / n;
}

// Where a repeating picture meets its own opposite edge, the step must look
// like the steps between neighbouring lines inside it, not like a cut.
void ExpectWraps(const Picture& p, bool rows, const std::string& what) {
  const int n = rows ? p.height : p.width;
  std::vector<double> steps;
  for (int i = 0; i + 1 < n; ++i) steps.push_back(LineDiff(p, i, i + 1, rows));
  const size_t high = steps.size() * 98 / 100;
  std::nth_element(steps.begin(), steps.begin() + long(high), steps.end());
  EXPECT_LE(LineDiff(p, n - 1, 0, rows), steps[high] + 2.0) << what << (rows ? " top/bottom" : " left/right");
}

double Luma(const unsigned char* px) { return 0.3 * px[0] + 0.59 * px[1] + 0.11 * px[2]; }

double LumaSpread(const Picture& p) {
  double sum = 0.0, sq = 0.0;
  const size_t n = size_t(p.width) * size_t(p.height);
  for (size_t i = 0; i < n; ++i) {
    const double l = Luma(&p.rgba[i * 4]);
    sum += l;
    sq += l * l;
  }
  const double mean = sum / double(n);
  return std::sqrt(std::max(0.0, sq / double(n) - mean * mean));
}

// Box-averaged colours on a coarse grid: two pictures that look alike at a
// glance have nearly the same signature.
std::vector<double> Signature(const Picture& p, int cols, int rows) {
  std::vector<double> sig(size_t(cols * rows * 3), 0.0);
  for (int y = 0; y < p.height; ++y)
    for (int x = 0; x < p.width; ++x) {
      const size_t cell = size_t((y * rows / p.height) * cols + x * cols / p.width) * 3;
      for (int c = 0; c < 3; ++c) sig[cell + size_t(c)] += p.At(x, y)[c];
    }
  const double perCell = double(p.width / cols) * double(p.height / rows);
  for (double& v : sig) v /= perCell;
  return sig;
}

double SignatureDistance(const std::vector<double>& a, const std::vector<double>& b) {
  double sum = 0.0;
  for (size_t i = 0; i < a.size(); ++i) sum += std::abs(a[i] - b[i]);
  return sum / double(a.size());
}

// Every pair must differ by more than `minimum` on average per channel.
void ExpectAllDistinct(const std::vector<std::string>& paths, int cols, int rows, double minimum) {
  std::vector<std::vector<double>> sigs;
  for (const auto& path : paths) sigs.push_back(Signature(Load(path), cols, rows));
  for (size_t i = 0; i < sigs.size(); ++i)
    for (size_t j = i + 1; j < sigs.size(); ++j)
      EXPECT_GT(SignatureDistance(sigs[i], sigs[j]), minimum) << paths[i] << " looks like " << paths[j];
}

TEST(GeneratedTextures, EveryAlleyPictureExistsAtItsSizeAndIsNotBlank) {
  struct Expected {
    std::string path;
    int width, height;
  };
  std::vector<Expected> expected = {{"AlleyBackPanel", 512, 256}, {"AlleySidewall", 512, 128}, {"Reflection", 256, 2048},
                                    {"Pins/pin", 256, 512}};
  for (size_t i = 0; i < kThemes.size(); ++i) {
    const std::string t = kThemes[i] + "/" + kThemes[i];
    expected.push_back({t + "Lane", 512, 4096});
    expected.push_back({t + "Gutter", 256, 2048});
    expected.push_back({t + "Top", 1024, 1024});
    expected.push_back({t + "Bottom", 1024, 1024});
    expected.push_back({t + "Curtain", 512, 512});
    expected.push_back({t + "Kickback", 512, 256});
    expected.push_back({t + "Pit", 256, 256});
    char preview[48];
    std::snprintf(preview, sizeof preview, "AlleyPreviews/level_%02zu", i);
    expected.push_back({preview, 512, 512});
  }
  for (const auto& e : expected) {
    const Picture p = Load(e.path);
    ASSERT_FALSE(p.rgba.empty()) << e.path << " is missing";
    EXPECT_EQ(p.width, e.width) << e.path;
    EXPECT_EQ(p.height, e.height) << e.path;
    if (e.path != "Reflection") {
      EXPECT_GT(LumaSpread(p), 4.0) << e.path << " is nearly flat";
    }
  }
}

TEST(GeneratedTextures, ReflectionIsATranslucentGlossLayer) {
  const Picture p = Load("Reflection");
  ASSERT_FALSE(p.rgba.empty());
  int minAlpha = 255, maxAlpha = 0;
  for (size_t i = 3; i < p.rgba.size(); i += 4) {
    minAlpha = std::min<int>(minAlpha, p.rgba[i]);
    maxAlpha = std::max<int>(maxAlpha, p.rgba[i]);
  }
  EXPECT_GT(minAlpha, 0);
  EXPECT_LT(maxAlpha, 128);  // the themed lane underneath must show through
}

TEST(GeneratedTextures, RepeatingPicturesMeetTheirOwnEdges) {
  for (const auto& theme : kThemes) {
    const std::string t = theme + "/" + theme;
    const Picture top = Load(t + "Top"), bottom = Load(t + "Bottom"), gutter = Load(t + "Gutter");
    ASSERT_FALSE(top.rgba.empty() || bottom.rgba.empty() || gutter.rgba.empty()) << theme;
    ExpectWraps(top, false, t + "Top");
    ExpectWraps(bottom, false, t + "Bottom");
    ExpectWraps(bottom, true, t + "Bottom");
    ExpectWraps(gutter, true, t + "Gutter");
  }
  const Picture wall = Load("AlleySidewall");
  ASSERT_FALSE(wall.rgba.empty());
  ExpectWraps(wall, false, "AlleySidewall");
}

TEST(GeneratedTextures, EachThemeHasItsOwnLook) {
  for (const char* part : {"Lane", "Top", "Bottom", "Gutter", "Curtain", "Kickback", "Pit"}) {
    std::vector<std::string> paths;
    for (const auto& theme : kThemes) paths.push_back(theme + "/" + theme + part);
    ExpectAllDistinct(paths, 16, 32, 6.0);
  }
}

// Mean luma of columns x0..x1 of a picture.
double ColumnsLuma(const Picture& p, int x0, int x1) {
  double sum = 0.0;
  for (int y = 0; y < p.height; ++y)
    for (int x = x0; x < x1; ++x) sum += Luma(p.At(x, y));
  return sum / (double(p.height) * double(x1 - x0));
}

TEST(GeneratedTextures, SnowLaneEdgesStandOutFromTheSnowAround) {
  const Picture lane = Load("Snow/SnowLane"), ground = Load("Snow/SnowBottom"), gutter = Load("Snow/SnowGutter");
  ASSERT_FALSE(lane.rgba.empty() || ground.rgba.empty() || gutter.rgba.empty());
  const int rim = lane.width / 40;  // the outermost board
  const double edges = 0.5 * (ColumnsLuma(lane, 0, rim) + ColumnsLuma(lane, lane.width - rim, lane.width));
  const double middle = ColumnsLuma(lane, lane.width / 4, lane.width * 3 / 4);
  EXPECT_LT(edges, ColumnsLuma(ground, 0, ground.width) - 60.0);
  EXPECT_LT(edges, ColumnsLuma(gutter, 0, gutter.width) - 60.0);
  EXPECT_LT(edges, middle - 30.0);
  // The alley light brightens the lane by about a quarter; the boards keep
  // their colour under it instead of burning out to white.
  EXPECT_LT(middle * 1.25, 250.0);
}

TEST(GeneratedTextures, BallSkinsAreDistinctSpheresWithoutSeams) {
  std::vector<std::string> paths;
  for (int n = 0; n < kBallSkins; ++n) {
    const std::string path = BallSkin(n);
    paths.push_back(path);
    const Picture p = Load(path);
    ASSERT_FALSE(p.rgba.empty()) << path << " is missing";
    EXPECT_EQ(p.width, 512) << path;
    EXPECT_EQ(p.height, 256) << path;
    ExpectWraps(p, false, path);
  }
  EXPECT_FALSE(std::filesystem::exists(kGenerated / (BallSkin(kBallSkins) + ".png")));
  ExpectAllDistinct(paths, 16, 8, 10.0);
}

// The plain balls show their roll by their grip. The finger holes, on the
// equator a quarter turn from the seam, must read as drilled: a bore far
// darker than the ball with a lip lit brighter than it, not a ring printed
// on an undisturbed surface.
TEST(GeneratedTextures, PlainBallsCarryDrilledFingerHoles) {
  for (int n : {0, 14}) {  // the blue and the red plain ball
    const Picture p = Load(BallSkin(n));
    ASSERT_FALSE(p.rgba.empty()) << BallSkin(n);
    const int equator = p.height / 2, from = p.width * 70 / 360, to = p.width * 110 / 360;
    double body = 0.0;  // well north of the grip
    for (int x = from; x < to; ++x) body += Luma(p.At(x, p.height / 4));
    body /= double(to - from);
    double darkest = 255.0, brightest = 0.0;
    for (int x = from; x < to; ++x) {
      darkest = std::min(darkest, Luma(p.At(x, equator)));
      for (int y = equator - 12; y <= equator + 12; ++y) brightest = std::max(brightest, Luma(p.At(x, y)));
    }
    EXPECT_LT(darkest, body * 0.35) << BallSkin(n) << ": the bore is not dark";
    EXPECT_GT(brightest, body + 40.0) << BallSkin(n) << ": the lip is not lit";
  }
}

}  // namespace
