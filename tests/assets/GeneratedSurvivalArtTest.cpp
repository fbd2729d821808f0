// The opponents' pictures: every name the profiles give has its picture, and
// each ball picture shows its own skin.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>
#include <stb_image.h>

#include "game/common/JSONKeys.h"

namespace {

std::filesystem::path Generated(const std::string& relative) {
  return std::filesystem::path(PINDRAKE_GENERATED_ASSETS_DIR) / relative;
}

nlohmann::json ReadJson(const std::filesystem::path& file) {
  std::ifstream in(file);
  return nlohmann::json::parse(in, nullptr, false);
}

struct Image {
  int width = 0, height = 0;
  std::vector<unsigned char> rgba;
};

Image ReadPng(const std::filesystem::path& file) {
  Image image;
  int channels = 0;
  unsigned char* data = stbi_load(file.c_str(), &image.width, &image.height, &channels, 4);
  if (data) image.rgba.assign(data, data + size_t(image.width) * size_t(image.height) * 4);
  stbi_image_free(data);
  return image;
}

// Mean colour over a rectangle, each pixel weighted by its alpha and `weight(y)`,
// as shares of r + g + b, so lighting's brightness drops out.
template <typename Weight>
std::array<double, 3> Tint(const Image& image, int x0, int y0, int w, int h, Weight weight) {
  std::array<double, 3> sum{};
  for (int y = y0; y < y0 + h; ++y)
    for (int x = x0; x < x0 + w; ++x) {
      const unsigned char* p = &image.rgba[(size_t(y) * size_t(image.width) + size_t(x)) * 4];
      const double k = weight(y - y0) * p[3] / 255.0;
      for (int c = 0; c < 3; ++c) sum[c] += k * (p[c] + 8.0);  // a floor, so black stays neutral
    }
  const double total = sum[0] + sum[1] + sum[2];
  for (double& v : sum) v /= total;
  return sum;
}

double Distance(const std::array<double, 3>& a, const std::array<double, 3>& b) {
  return std::hypot(a[0] - b[0], a[1] - b[1], a[2] - b[2]);
}

}  // namespace

TEST(GeneratedSurvivalArt, EveryPictureTheProfilesNameIsDrawn) {
  const auto profiles = ReadJson(std::filesystem::path(PINDRAKE_SOURCE_ASSETS_DIR) / "SurvivalModeProfiles.json");
  ASSERT_TRUE(profiles.is_object());
  ASSERT_FALSE(profiles.empty());
  for (const char* suffix : {"_Scale1", "_Scale2", "_Scale4"}) {
    const auto survival = ReadJson(Generated(std::string("Atlases/SurvivalAtlas") + suffix + ".json"));
    const auto balls = ReadJson(Generated(std::string("BallSkinsAtlas/BallSkinsAtlas") + suffix + ".json"));
    ASSERT_TRUE(survival.contains("elements")) << suffix;
    ASSERT_TRUE(balls.contains("elements")) << suffix;
    // What the survival page, its result and the game ask for besides the profiles' own names.
    for (const char* element : {"Vs", "Winner", "YouLose", "SurvivalPanelBacking"})
      EXPECT_TRUE(survival["elements"].contains(element)) << element << suffix;
    // The card under each panel hides the panels behind it.
    const auto& card = survival["elements"]["SurvivalPanelBacking"];
    const Image sheet = ReadPng(Generated(survival["texture"].get<std::string>()));
    ASSERT_GT(sheet.width, 0) << suffix;
    for (const auto& [fx, fy] : {std::pair{0.5, 0.5}, std::pair{0.1, 0.5}, std::pair{0.5, 0.1}, std::pair{0.9, 0.9}}) {
      const int x = card["x"].get<int>() + int(fx * card["w"].get<int>()), y = card["y"].get<int>() + int(fy * card["h"].get<int>());
      EXPECT_EQ(sheet.rgba[(size_t(y) * size_t(sheet.width) + size_t(x)) * 4 + 3], 255) << fx << "," << fy << suffix;
    }
    for (const auto& [id, profile] : profiles.items()) {
      for (const char* key : {Pindrake::JSONKeys::image, Pindrake::JSONKeys::icon, Pindrake::JSONKeys::name})
        EXPECT_TRUE(survival["elements"].contains(profile[key].get<std::string>())) << id << " " << key << suffix;
      EXPECT_TRUE(balls["elements"].contains(profile[Pindrake::JSONKeys::ballImage].get<std::string>())) << id << suffix;
    }
  }
  for (const auto& [id, profile] : profiles.items()) {
    const Image board = ReadPng(Generated("Scoreboard_" + profile[Pindrake::JSONKeys::image].get<std::string>() + ".png"));
    const Image bowlers = ReadPng(Generated("ScoreBoard1.png"));
    EXPECT_EQ(board.width, bowlers.width) << id;
    EXPECT_EQ(board.height, bowlers.height) << id;
    EXPECT_NE(board.rgba, bowlers.rgba) << id << "'s board is the first bowler's";
  }
}

// Neighbouring skin numbers are different kinds of ball, so pictures shifted
// by one skin, or of the wrong catalogue, land nearer a neighbour. A few
// neighbours share a colour (a red two-tone beside red with dots), so most,
// not all, must be nearest their own.
TEST(GeneratedSurvivalArt, EachBallPictureShowsItsOwnSkin) {
  const auto atlas = ReadJson(Generated("BallSkinsAtlas/BallSkinsAtlas_Scale2.json"));
  ASSERT_TRUE(atlas.contains("texture"));
  const Image sheet = ReadPng(Generated(atlas["texture"].get<std::string>()));
  ASSERT_GT(sheet.width, 0);
  constexpr int kSkins = 72;
  std::vector<std::array<double, 3>> skins;
  for (int i = 0; i < kSkins; ++i) {
    char name[32];
    std::snprintf(name, sizeof name, "BallSkins/ball%02d.png", i);
    const Image skin = ReadPng(Generated(name));
    ASSERT_GT(skin.width, 0) << name;
    // The half of the sphere a picture shows faces +z: longitudes a quarter turn either side of it.
    const float h = float(skin.height);
    skins.push_back(Tint(skin, 0, 0, skin.width / 2, skin.height,
                         [h](int y) { return std::cos((0.5 - (y + 0.5) / h) * M_PI); }));
  }
  int nearestOwn = 0;
  for (int i = 0; i < kSkins; ++i) {
    char name[16];
    std::snprintf(name, sizeof name, "ball%02d", i);
    ASSERT_TRUE(atlas["elements"].contains(name)) << name;
    const auto& e = atlas["elements"][name];
    const auto picture = Tint(sheet, e["x"], e["y"], e["w"], e["h"], [](int) { return 1.0; });
    const double own = Distance(picture, skins[size_t(i)]);
    bool nearest = true;
    for (int other : {i - 1, i + 1})
      if (other >= 0 && other < kSkins) nearest = nearest && own < Distance(picture, skins[size_t(other)]);
    nearestOwn += nearest;
  }
  EXPECT_GE(nearestOwn, kSkins * 9 / 10);
}
