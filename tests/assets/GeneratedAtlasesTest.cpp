/*
 * Checks the generated texture atlases against the catalogue they are built from. Load reads a
 * JSON descriptor and its picture into a LoadedAtlas and caches it, and ForEachAtlas runs a test
 * body on each atlas at each resolution. The tests then compare names, sizes and placement, and
 * measure pixels for emptiness, pressed looks and likeness between resolutions. Some tests skip
 * elements that another test already reports, so one fault does not show up several times.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>
#include <stb_image.h>

#include "../../tools/assetgen/atlases/AtlasCatalogue.h"

namespace {

using assetgen::atlases::AtlasCatalogue;
using assetgen::atlases::AtlasEntry;
using assetgen::atlases::ElementEntry;
using assetgen::atlases::kResolutions;
using assetgen::atlases::Resolution;

// In atlas pixels, with the origin at the picture's top left and y growing downwards.
struct Rect {
  int x = 0, y = 0, w = 0, h = 0;
};

struct LoadedAtlas {
  nlohmann::json descriptor;
  int width = 0, height = 0;
  std::vector<uint8_t> rgba;
  std::map<std::string, Rect> rects;

  // Premultiplied colour of a pixel inside an element, 0..1.
  std::array<float, 4> Pixel(const Rect& r, int x, int y) const {
    // Rows are packed without padding, four bytes a pixel. x and y count from the element's own
    // corner and are not range-checked.
    const uint8_t* p = &rgba[(size_t(r.y + y) * size_t(width) + size_t(r.x + x)) * 4];
    const float a = p[3] / 255.0f;
    // Scaling colour by alpha makes the hidden colour of fully transparent pixels count as zero in
    // the comparisons below.
    return {p[0] / 255.0f * a, p[1] / 255.0f * a, p[2] / 255.0f * a, a};
  }
};

std::filesystem::path Generated(const std::string& relative) {
  return std::filesystem::path(PINDRAKE_GENERATED_ASSETS_DIR) / relative;
}

// Loaded once per run; a missing or broken file gives nullptr and the tests say which.
const LoadedAtlas* Load(std::string_view atlas, const Resolution& resolution) {
  // The map owns the atlases for the whole run, so the returned pointers stay valid between tests.
  static std::map<std::string, std::unique_ptr<LoadedAtlas>> cache;
  const std::string base = std::string(atlas) + std::string(resolution.suffix);
  if (auto it = cache.find(base); it != cache.end()) return it->second.get();
  // The empty slot is entered before anything can fail. An early return leaves it null, and later
  // calls get that null from the cache without reading the files again.
  auto& slot = cache[base];
  std::ifstream in(Generated(base + ".json"));
  if (!in) return nullptr;
  auto loaded = std::make_unique<LoadedAtlas>();
  // With exceptions off, malformed JSON gives a discarded value, which the is_object check below
  // turns away.
  loaded->descriptor = nlohmann::json::parse(in, nullptr, false);
  if (!loaded->descriptor.is_object() || !loaded->descriptor.contains("texture")) return nullptr;
  const std::string texture = loaded->descriptor["texture"].get<std::string>();
  int w = 0, h = 0, channels = 0;
  // The final 4 forces RGBA whatever the file holds; `channels` only reports the file's own count.
  uint8_t* pixels = stbi_load(Generated(texture).c_str(), &w, &h, &channels, 4);
  if (!pixels) return nullptr;
  loaded->width = w;
  loaded->height = h;
  loaded->rgba.assign(pixels, pixels + size_t(w) * size_t(h) * 4);
  stbi_image_free(pixels);
  // Absent fields get values the bounds check in the listing test rejects: -1 for a position, 0
  // for a size.
  for (auto& [name, e] : loaded->descriptor["elements"].items())
    loaded->rects[name] = {e.value("x", -1), e.value("y", -1), e.value("w", 0), e.value("h", 0)};
  slot = std::move(loaded);
  return slot.get();
}

// The ASSERT returns from this function, so the first unreadable atlas ends the walk. An ASSERT
// inside `fn` leaves only that call, and the walk goes on to the next atlas.
template <typename Fn>
void ForEachAtlas(Fn&& fn) {
  for (const AtlasEntry& atlas : AtlasCatalogue()) {
    for (const Resolution& resolution : kResolutions) {
      SCOPED_TRACE(std::string(atlas.name) + std::string(resolution.suffix));
      const LoadedAtlas* loaded = Load(atlas.name, resolution);
      ASSERT_NE(loaded, nullptr) << "atlas missing or unreadable";
      fn(atlas, resolution, *loaded);
    }
  }
}

// Dividing premultiplied luminance by summed alpha averages over the visible part only: an element
// half opaque white and half transparent gives 1.0, not 0.5. A fully transparent element gives 0.
float MeanLuminance(const LoadedAtlas& atlas, const Rect& r) {
  double sum = 0.0, weight = 0.0;
  for (int y = 0; y < r.h; ++y)
    for (int x = 0; x < r.w; ++x) {
      const auto p = atlas.Pixel(r, x, y);
      sum += 0.2126 * p[0] + 0.7152 * p[1] + 0.0722 * p[2];
      weight += p[3];
    }
  return weight > 0.0 ? float(sum / weight) : 0.0f;
}

}  // namespace

TEST(GeneratedAtlases, DescriptorsNameTheirPicturesAndMatchItsSize) {
  ForEachAtlas([](const AtlasEntry& atlas, const Resolution& resolution, const LoadedAtlas& loaded) {
    EXPECT_EQ(loaded.descriptor["texture"], std::string(atlas.name) + std::string(resolution.suffix) + ".png");
    EXPECT_EQ(loaded.descriptor["width"], loaded.width);
    EXPECT_EQ(loaded.descriptor["height"], loaded.height);
    EXPECT_LE(loaded.width, 4096);
    EXPECT_LE(loaded.height, 4096);
  });
}

TEST(GeneratedAtlases, ListExactlyTheCataloguedElementsInsideThePictureWithoutOverlap) {
  ForEachAtlas([](const AtlasEntry& atlas, const Resolution&, const LoadedAtlas& loaded) {
    std::set<std::string> expected;
    for (const ElementEntry& e : atlas.elements) expected.insert(std::string(e.name));
    std::set<std::string> listed;
    for (const auto& [name, rect] : loaded.rects) listed.insert(name);
    // Comparing whole sets catches both a missing element and one the catalogue does not know.
    EXPECT_EQ(listed, expected);

    std::vector<std::pair<std::string, Rect>> rects(loaded.rects.begin(), loaded.rects.end());
    for (size_t i = 0; i < rects.size(); ++i) {
      const auto& [name, r] = rects[i];
      EXPECT_TRUE(r.x >= 0 && r.y >= 0 && r.w > 0 && r.h > 0 && r.x + r.w <= loaded.width && r.y + r.h <= loaded.height)
          << name << " lies outside the picture";
      // Starting at i + 1 tests each pair once and never an element against itself.
      for (size_t j = i + 1; j < rects.size(); ++j) {
        const Rect& o = rects[j].second;
        // Shared edges are allowed: with x 0 and width 10, a neighbour starting at x 10 is still
        // apart.
        const bool apart = r.x + r.w <= o.x || o.x + o.w <= r.x || r.y + r.h <= o.y || o.y + o.h <= r.y;
        EXPECT_TRUE(apart) << name << " overlaps " << rects[j].first;
      }
    }
  });
}

TEST(GeneratedAtlases, ElementSizesFollowTheResourceScale) {
  ForEachAtlas([](const AtlasEntry& atlas, const Resolution& resolution, const LoadedAtlas& loaded) {
    for (const ElementEntry& e : atlas.elements) {
      const auto it = loaded.rects.find(std::string(e.name));
      if (it == loaded.rects.end()) continue;  // reported by the listing test
      // An element catalogued 30 wide must be 60 wide at scale 2, with no rounding or padding
      // allowed.
      EXPECT_EQ(it->second.w, e.width * resolution.scale) << e.name;
      EXPECT_EQ(it->second.h, e.height * resolution.scale) << e.name;
    }
  });
}

TEST(GeneratedAtlases, EveryElementShowsSomething) {
  ForEachAtlas([](const AtlasEntry&, const Resolution&, const LoadedAtlas& loaded) {
    for (const auto& [name, r] : loaded.rects) {
      size_t solid = 0;
      for (int y = 0; y < r.h; ++y)
        for (int x = 0; x < r.w; ++x) solid += loaded.Pixel(r, x, y)[3] >= 0.5f;
      // One percent of the area must be at least half opaque: a 100 by 50 element needs 50 such
      // pixels.
      EXPECT_GE(double(solid), 0.01 * r.w * r.h) << name << " is (nearly) empty";
    }
  });
}

TEST(GeneratedAtlases, PressedLooksAreDarkerThanTheirReleasedLooks) {
  ForEachAtlas([](const AtlasEntry& atlas, const Resolution&, const LoadedAtlas& loaded) {
    for (const ElementEntry& e : atlas.elements) {
      // "ButtonDownX" is always the held look of "ButtonX".
      if (e.name.starts_with("ButtonDown")) {
        // 10 is the length of "ButtonDown", so "ButtonDownPlay" must name "ButtonPlay".
        EXPECT_EQ(std::string(e.pressedOf), "Button" + std::string(e.name.substr(10))) << e.name;
      }
      if (e.pressedOf.empty()) continue;
      const auto down = loaded.rects.find(std::string(e.name));
      const auto up = loaded.rects.find(std::string(e.pressedOf));
      ASSERT_TRUE(down != loaded.rects.end() && up != loaded.rects.end()) << e.name;
      // Equal sizes also keep the pixel loop below, which walks the released rectangle, inside the
      // pressed one.
      ASSERT_EQ(down->second.w, up->second.w) << e.name << " must swap in place of " << e.pressedOf;
      ASSERT_EQ(down->second.h, up->second.h) << e.name << " must swap in place of " << e.pressedOf;
      double difference = 0.0;
      for (int y = 0; y < up->second.h; ++y)
        for (int x = 0; x < up->second.w; ++x) {
          const auto a = loaded.Pixel(up->second, x, y), b = loaded.Pixel(down->second, x, y);
          for (int c = 0; c < 4; ++c) difference += std::abs(a[c] - b[c]);
        }
      // Becomes the mean absolute difference per channel, so the limit does not depend on element
      // size; 0.02 is about 5 steps of 255.
      difference /= double(up->second.w) * up->second.h * 4.0;
      EXPECT_GT(difference, 0.02) << e.name << " hardly differs from " << e.pressedOf;
      // A difference alone could be a brighter or merely recoloured look, so the mean luminance
      // must also drop by more than 0.03.
      EXPECT_LT(MeanLuminance(loaded, down->second), MeanLuminance(loaded, up->second) - 0.03f)
          << e.name << " is not darker than " << e.pressedOf;
    }
  });
}

// Each resolution is drawn natively from the same art: shrunk to scale 1, the
// bigger pictures look like the scale-1 one.
TEST(GeneratedAtlases, ResolutionsShowTheSamePicture) {
  for (const AtlasEntry& atlas : AtlasCatalogue()) {
    // The first resolution serves as the reference, and the loop below skips scale 1 to avoid
    // comparing it with itself.
    const LoadedAtlas* small = Load(atlas.name, kResolutions[0]);
    ASSERT_NE(small, nullptr) << atlas.name;
    for (const Resolution& resolution : kResolutions) {
      if (resolution.scale == 1) continue;
      const LoadedAtlas* big = Load(atlas.name, resolution);
      ASSERT_NE(big, nullptr) << atlas.name << resolution.suffix;
      const int k = resolution.scale;
      for (const auto& [name, r] : small->rects) {
        const auto it = big->rects.find(name);
        // Sizes must be exact multiples here, or the block sampling below would read outside the
        // element.
        if (it == big->rects.end() || it->second.w != r.w * k || it->second.h != r.h * k) continue;  // reported elsewhere
        double difference = 0.0;
        for (int y = 0; y < r.h; ++y)
          for (int x = 0; x < r.w; ++x) {
            std::array<float, 4> mean{};
            for (int dy = 0; dy < k; ++dy)
              for (int dx = 0; dx < k; ++dx) {
                const auto p = big->Pixel(it->second, x * k + dx, y * k + dy);
                // Averages a k by k block into one pixel: at scale 2, four big pixels each give a
                // quarter. Premultiplied values keep transparent pixels from tinting the mean at
                // soft edges.
                for (int c = 0; c < 4; ++c) mean[c] += p[c] / float(k * k);
              }
            const auto s = small->Pixel(r, x, y);
            for (int c = 0; c < 4; ++c) difference += std::abs(mean[c] - s[c]);
          }
        difference /= double(r.w) * r.h * 4.0;
        EXPECT_LT(difference, 0.03) << name << " at " << resolution.suffix << " differs from its scale-1 picture";
      }
    }
  }
}
