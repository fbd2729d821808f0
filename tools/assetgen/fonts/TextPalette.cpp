#include "fonts/TextPalette.h"

namespace assetgen::fonts {

nlohmann::json MenuTextPalette() {
  // authored colour -> fill and outline shown (RGBA, 0..1)
  return nlohmann::json::array({
      // Panel text, on the dark navy panel: a pale sky blue.
      {{"authored", {0.0, 0.0, 1.0, 1.0}}, {"fill", {0.78, 0.89, 1.0, 1.0}}, {"outline", {0.01, 0.03, 0.1, 0.9}}},
      // Button text, on the deep blue pill: warm white.
      {{"authored", {0.0, 1.0, 0.0, 1.0}}, {"fill", {1.0, 0.98, 0.9, 1.0}}, {"outline", {0.02, 0.07, 0.22, 0.9}}},
      // A name to pick out on a panel (an opponent's ball): a warm coral red.
      {{"authored", {1.0, 0.0, 0.0, 1.0}}, {"fill", {1.0, 0.52, 0.46, 1.0}}, {"outline", {0.12, 0.02, 0.03, 0.9}}},
  });
}

}  // namespace assetgen::fonts
