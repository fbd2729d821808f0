#pragma once
// The alley carousel's tiles: a small perspective view down each theme's
// lane, painted from the theme's own pictures.
#include "common/Canvas.h"

#include <string>

namespace assetgen::textures {

// "AlleyPreviews/level_00" .. "AlleyPreviews/level_09".
std::string AlleyPreviewPath(int themeNumber);

Canvas PaintAlleyPreview(const Canvas& lane, const Canvas& gutter, const Canvas& top,
                         const Canvas& bottom);

}  // namespace assetgen::textures
