#pragma once
// The colours the menu fonts show for the label colours the pages ask for.
// Pages name labels by pure primaries (panel text blue, button text green);
// each font's descriptor maps those to colours that read on the panels and
// buttons they sit on, with a dark outline for text over the 3D scene.
#include <nlohmann/json.hpp>

namespace assetgen::fonts {

nlohmann::json MenuTextPalette();

}  // namespace assetgen::fonts
