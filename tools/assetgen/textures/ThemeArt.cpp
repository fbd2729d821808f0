/*
 * Turns a theme's settings and painter callbacks into finished pictures: each Paint function makes
 * a canvas of fixed size, lets the theme draw on it and returns it.
 */
#include "ThemeArt.h"

namespace assetgen::textures {

std::vector<ThemeArt> AllThemes() {
  return {ClassicTheme(), NeptuneTheme(), CraftTheme(), SweetTheme(), ThroneTheme(),
          MayanTempleTheme(), NightCityTheme(), TheGateTheme(), SnowTheme(), InvasionTheme()};
}

Canvas PaintLane(const ThemeArt& theme) {
  LaneFrame frame;
  frame.width = kLaneWidth;
  frame.height = kLaneHeight;
  Canvas canvas(frame.width, frame.height);
  PaintLaneBoards(canvas, frame, theme.lane);
  // Both lane hooks may be empty, but gutter, top and bottom are called unchecked and throw
  // std::bad_function_call when unset.
  if (theme.laneSurface) theme.laneSurface(canvas, frame);
  PaintLaneMarkings(canvas, frame, theme.lane);
  if (theme.laneFinish) theme.laneFinish(canvas, frame);
  return canvas;
}

Canvas PaintGutter(const ThemeArt& theme) {
  Canvas canvas(kGutterWidth, kGutterHeight);
  theme.gutter(canvas);
  return canvas;
}

Canvas PaintTop(const ThemeArt& theme) {
  Canvas canvas(kSceneSize, kSceneSize);
  theme.top(canvas);
  return canvas;
}

Canvas PaintBottom(const ThemeArt& theme) {
  Canvas canvas(kSceneSize, kSceneSize);
  theme.bottom(canvas);
  return canvas;
}

}  // namespace assetgen::textures
