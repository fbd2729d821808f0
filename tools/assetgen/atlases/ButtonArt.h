#pragma once
// The one button look of the UI: a soft vertical gradient, a glossy top, a
// darker lip along the bottom edge and a crisp border. The pressed variant
// sinks onto its lip, darkens and shades its top edge from the inside.
#include "Picture.h"

#include <vector>

namespace assetgen::atlases {

struct ButtonLook {
  Rgba base;             // body colour at mid height
  float radius = 1e3f;   // corner radius in points; large values give pills and discs
  float gloss = 0.42f;   // opacity of the sheen over the upper face; low under label text
};

// Something printed on the button face, in points from the face's centre.
struct ButtonMark {
  Sdf shape;
  Rgba colour = kWhite;
  bool shadowed = true;  // a soft shadow under the mark keeps it readable
};

void DrawButton(Picture& picture, const ButtonLook& look, bool pressed, const std::vector<ButtonMark>& marks = {});

}  // namespace assetgen::atlases
