#include "game/scenes/PinLook.h"

#include <algorithm>
#include <cmath>

#include "engine/render/MeshBuilders.h"
#include "game/throw/PinGeometry.h"

namespace Pindrake {

namespace {

// Round the pin's circumference: at the pin-end view a pin is about 60 pixels
// wide, and the flats between 32 steps stay under a sixth of a pixel deep.
// The faceting a player sees is in the outline along the height.
constexpr int kPinSegments = 32;
constexpr int kLowDetailPinSegments = 16;
// Points on the crown, from the head's widest circle to the top.
constexpr int kCrownSteps = 10;

// Index of the head's widest station: the crown above it is a half ellipse.
size_t HeadEquator(const std::vector<glm::vec2>& stations) {
  size_t best = stations.size() - 1;
  for (size_t i = stations.size() / 2; i + 1 < stations.size(); ++i)
    if (stations[i].x >= stations[i - 1].x && stations[i].x >= stations[i + 1].x) best = i;
  return best;
}

// Slopes dr/dh at the stations that keep the curve from overshooting
// between them (monotone cubic), flat at the head's equator.
std::vector<float> StationSlopes(const std::vector<glm::vec2>& s, size_t equator) {
  std::vector<float> secant(equator), slope(equator + 1, 0.0f);
  for (size_t i = 0; i < equator; ++i) secant[i] = (s[i + 1].x - s[i].x) / (s[i + 1].y - s[i].y);
  slope[0] = secant[0];
  for (size_t i = 1; i < equator; ++i)
    slope[i] = secant[i - 1] * secant[i] <= 0.0f ? 0.0f : 2.0f / (1.0f / secant[i - 1] + 1.0f / secant[i]);
  slope[equator] = 0.0f;
  return slope;
}

}  // namespace

std::vector<glm::vec2> SmoothPinProfile(int perSpan) {
  perSpan = std::max(perSpan, 1);
  const auto& stations = PinProfile();
  const size_t equator = HeadEquator(stations);
  const auto slope = StationSlopes(stations, equator);
  std::vector<glm::vec2> out;
  for (size_t i = 0; i < equator; ++i) {
    const glm::vec2 a = stations[i], b = stations[i + 1];
    const float span = b.y - a.y;
    for (int k = 0; k < perSpan; ++k) {
      const float t = float(k) / float(perSpan), t2 = t * t, t3 = t2 * t;
      const float r = (2 * t3 - 3 * t2 + 1) * a.x + (t3 - 2 * t2 + t) * span * slope[i] + (-2 * t3 + 3 * t2) * b.x +
                      (t3 - t2) * span * slope[i + 1];
      out.emplace_back(r, a.y + t * span);
    }
  }
  // The crown: a half ellipse from the head's equator to the top of the pin,
  // which passes through the stations measured on it.
  const glm::vec2 head = stations[equator];
  const float rise = stations.back().y - head.y;
  for (int k = 0; k <= kCrownSteps; ++k) {
    const float a = 1.5707963f * float(k) / float(kCrownSteps);
    out.emplace_back(k == kCrownSteps ? 0.0f : head.x * std::cos(a), head.y + rise * std::sin(a));
  }
  return out;
}

std::shared_ptr<engine::Mesh> MakePinMesh() {
  auto mesh = engine::MakeLathe(SmoothPinProfile(), kPinSegments);
  mesh->name = "Pin";
  return mesh;
}

std::shared_ptr<engine::Mesh> MakeLowDetailPinMesh() {
  auto mesh = engine::MakeLathe(PinProfile(), kLowDetailPinSegments);
  mesh->name = "PinLowDetail";
  return mesh;
}

}  // namespace Pindrake
