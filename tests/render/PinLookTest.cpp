// The drawn pin follows the physical pin's measured outline, smoothly, with a round crown.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/Mesh.h"
#include "game/scenes/PinLook.h"
#include "game/throw/PinGeometry.h"

using namespace Pindrake;

namespace {

float RadiusAt(const std::vector<glm::vec2>& profile, float height) {
  for (size_t i = 0; i + 1 < profile.size(); ++i)
    if (profile[i].y <= height && height <= profile[i + 1].y) {
      const float t = (height - profile[i].y) / std::max(profile[i + 1].y - profile[i].y, 1e-6f);
      return profile[i].x + t * (profile[i + 1].x - profile[i].x);
    }
  return -1.0f;
}

}  // namespace

TEST(PinLook, SmoothOutlinePassesThroughEveryMeasuredStation) {
  const auto smooth = SmoothPinProfile();
  ASSERT_GE(smooth.size(), 2 * PinProfile().size());
  for (const glm::vec2& station : PinProfile())
    EXPECT_NEAR(RadiusAt(smooth, station.y), station.x, 0.02f) << "at height " << station.y;
  EXPECT_FLOAT_EQ(smooth.front().y, 0.0f);
  EXPECT_NEAR(smooth.back().y, kPinHeight, 1e-4f);
  EXPECT_FLOAT_EQ(smooth.back().x, 0.0f);
  for (size_t i = 1; i < smooth.size(); ++i) EXPECT_GT(smooth[i].y, smooth[i - 1].y) << i;
}

TEST(PinLook, OutlineTurnsGentlyWhereTheStationsLeaveCorners) {
  // The measured stations turn up to about 50 degrees at one point (the crown's
  // tip); the drawn outline never turns more than a few degrees per step.
  auto maxTurn = [](const std::vector<glm::vec2>& profile) {
    float worst = 0.0f;
    for (size_t i = 1; i + 1 < profile.size(); ++i) {
      const glm::vec2 a = glm::normalize(profile[i] - profile[i - 1]), b = glm::normalize(profile[i + 1] - profile[i]);
      worst = std::max(worst, std::acos(std::clamp(glm::dot(a, b), -1.0f, 1.0f)));
    }
    return glm::degrees(worst);
  };
  EXPECT_GT(maxTurn(PinProfile()), 30.0f);
  EXPECT_LT(maxTurn(SmoothPinProfile()), 12.0f);
}

TEST(PinLook, MeshIsRoundAtThePinEndView) {
  const auto mesh = MakePinMesh();
  ASSERT_FALSE(mesh->indices.empty());
  // Vertices on the widest ring: the flats between them stay within half a
  // percent of the radius (a pixel is about three percent at the pin-end view).
  float widest = 0.0f;
  for (const glm::vec3& p : mesh->positions) widest = std::max(widest, std::hypot(p.x, p.z));
  int onRing = 0;
  for (const glm::vec3& p : mesh->positions) onRing += std::hypot(p.x, p.z) > widest - 1e-4f;
  EXPECT_GE(onRing, 32);
  EXPECT_LT(1.0f - std::cos(3.14159265f / float(onRing)), 0.005f);
}
