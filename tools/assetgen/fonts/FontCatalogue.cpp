#include "fonts/FontCatalogue.h"

#include <algorithm>

#include "game/common/WorldTextKeys.h"

namespace assetgen::fonts {

namespace {
const std::string kDejaVuBold = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
const std::string kDejaVuCondensedBold = "/usr/share/fonts/truetype/dejavu/DejaVuSansCondensed-Bold.ttf";
const std::string kDroidFallback = "/usr/share/fonts/truetype/droid/DroidSansFallbackFull.ttf";
// The CJK fallback face carries almost no Hangul syllables, so Korean has its own face.
const std::string kNanumGothicBold = "/usr/share/fonts/truetype/nanum/NanumGothicBold.ttf";

// Latin glyphs at 64 px. CJK glyphs fill more of their em, so 60 px puts
// them a little above the Latin capitals, as mixed text is usually set.
constexpr int kLatinPixels = 64;
constexpr int kCjkPixels = 60;
// The CJK fallback face is a regular weight and the Hangul face a light
// bold; thicken both until their strokes are as heavy as the bold Latin
// faces' (about an eighth of the em).
constexpr float kCjkEmbolden = 0.06f;
constexpr float kHangulEmbolden = 0.045f;

std::vector<FaceSpec> MenuLatin() {
  return {{kDejaVuCondensedBold, kLatinPixels}, {kDejaVuBold, kLatinPixels}};
}
std::vector<FaceSpec> MenuHanzi() {
  return {{kDroidFallback, kCjkPixels, kCjkEmbolden}, {kDejaVuBold, kCjkPixels}};
}
}  // namespace

const std::vector<FontSpec>& FontCatalogue() {
  static const std::vector<FontSpec> catalogue{
      {"ArialBlack", {{kDejaVuBold, kLatinPixels}}, {}},
      {"Posterboy", MenuLatin(), {"en"}},
      {"German", MenuLatin(), {"de"}},
      {"French", MenuLatin(), {"fr"}},
      {"Spanish", MenuLatin(), {"es"}},
      {"Italian", MenuLatin(), {"it"}},
      {"Russian", MenuLatin(), {"ru"}},
      {"Japanese", MenuHanzi(), {"ja"}},
      {"Korean", {{kNanumGothicBold, kCjkPixels, kHangulEmbolden}, {kDejaVuBold, kCjkPixels}}, {"ko"}},
      {"Chinese", MenuHanzi(), {"zh-CHS"}},
      // In-world 3D text: scores and marks, and the messages in every language
      // (only their glyphs, not the pages', keep the atlas small).
      {"Scoreboard",
       {{kDejaVuBold, kLatinPixels}, {kDroidFallback, kCjkPixels, kCjkEmbolden}, {kNanumGothicBold, kCjkPixels, kHangulEmbolden}},
       {"*"},
       Pindrake::WorldTextKeys::Everything(),
       false,
       false,
       "\u00B0"},  // the aim readout's degrees
  };
  return catalogue;
}

const std::vector<ResolutionLevel>& ResolutionLevels() {
  static const std::vector<ResolutionLevel> levels{{"_Scale1", 1}, {"_Scale2", 2}, {"_Scale4", 4}};
  return levels;
}

int PixelSize(const FaceSpec& face, int resourceScale) {
  return std::max(1, (face.pixelsAtScale4 * resourceScale + 2) / 4);
}

}  // namespace assetgen::fonts
