#pragma once
// What a theme draws: its lane colours and extra lane layers, and painters for
// its gutter, its backdrop ("Top") and its ground ("Bottom").
#include "common/Canvas.h"
#include "LanePainter.h"

#include <functional>
#include <string>
#include <vector>

namespace assetgen::textures {

// Picture sizes; TEXTURES.md documents how each one maps onto the alley.
inline constexpr int kLaneWidth = 512, kLaneHeight = 4096;
inline constexpr int kGutterWidth = 256, kGutterHeight = 2048;
inline constexpr int kSceneSize = 1024;
inline constexpr int kPreviewSize = 512;

struct ThemeArt {
  std::string name;  // folder and file prefix, e.g. "Neptune"
  LaneStyle lane;
  std::function<void(Canvas&, const LaneFrame&)> laneSurface;  // after the boards, before the markings
  std::function<void(Canvas&, const LaneFrame&)> laneFinish;  // after the markings
  std::function<void(Canvas&)> gutter;  // kGutterWidth x kGutterHeight, repeats along its length
  std::function<void(Canvas&)> top;  // kSceneSize square, repeats left to right
  std::function<void(Canvas&)> bottom;  // kSceneSize square, repeats both ways

  std::string Path(const std::string& part) const { return name + "/" + name + part; }
};

ThemeArt ClassicTheme();
ThemeArt NeptuneTheme();
ThemeArt CraftTheme();
ThemeArt SweetTheme();
ThemeArt ThroneTheme();
ThemeArt MayanTempleTheme();
ThemeArt NightCityTheme();
ThemeArt TheGateTheme();
ThemeArt SnowTheme();
ThemeArt InvasionTheme();

// In theme-number order, 0 to 9.
std::vector<ThemeArt> AllThemes();

Canvas PaintLane(const ThemeArt& theme);
Canvas PaintGutter(const ThemeArt& theme);
Canvas PaintTop(const ThemeArt& theme);
Canvas PaintBottom(const ThemeArt& theme);

}  // namespace assetgen::textures
