// Shadows under the ball and pins land on the surface really below them and
// follow the bodies wherever physics puts them.
#include <gtest/gtest.h>

#include <algorithm>

#include "../throw/LaneTestScene.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/scenes/LaneSceneValues.h"

using lane_tests::LaneScene;
namespace lane = Pindrake::lane;

namespace {

// A shadow can be hidden by deactivating its object or by disabling its renderer, so both are
// checked. With no "ContactShadows" object the list is empty.
std::vector<engine::GameObject*> ShownShadows(LaneScene& s) {
  std::vector<engine::GameObject*> out;
  auto* root = s.t->Find("ContactShadows");
  if (!root) return out;
  for (auto* shadow : root->children())
    if (shadow->activeSelf() && shadow->GetComponent<engine::MeshRenderer>()->enabled()) out.push_back(shadow);
  return out;
}

// The shown shadow nearest to a point on the floor, by x and z.
engine::GameObject* ShadowNear(LaneScene& s, const glm::vec3& p) {
  engine::GameObject* best = nullptr;
  float bestDistance = 1e9f;
  for (auto* shadow : ShownShadows(s)) {
    // Height is left out of the distance, so a shadow is found even when its body hangs well above
    // the surface.
    const glm::vec3 d = shadow->position() - p;
    const float distance = std::hypot(d.x, d.z);
    if (distance < bestDistance) bestDistance = distance, best = shadow;
  }
  // The limit of 3 units keeps a neighbour's shadow from being taken for the missing one. With no
  // shadows shown, the distance is still 1e9 and the result is null.
  return bestDistance < 3.0f ? best : nullptr;
}

// The fourth component of _Shadow is read as the darkness of the footprint; it drops as the body
// lifts.
float Strength(engine::GameObject* shadow) {
  return shadow->GetComponent<engine::MeshRenderer>()->sharedMaterial->GetVector("_Shadow").w;
}

void Hold(engine::GameObject* body, const glm::vec3& at, const glm::vec3& euler = glm::vec3(0.0f)) {
  // Kinematic comes first, so that gravity and contacts do not move the body off the given pose
  // during the frame that follows.
  body->GetComponent<engine::Rigidbody>()->SetIsKinematic(true);
  body->SetPosition(at);
  body->SetEulerAngles(euler);
}

}  // namespace

TEST(ContactShadows, BallAndEveryPinSitOnTheirShadowOnTheDeck) {
  LaneScene s(false);
  // Ten pins and the ball.
  ASSERT_EQ(ShownShadows(s).size(), 11u);
  for (auto* pin : s.lane.pins) {
    auto* shadow = ShadowNear(s, pin->position());
    ASSERT_NE(shadow, nullptr) << pin->name();
    EXPECT_NEAR(shadow->position().y, 0.0f, 0.15f) << pin->name();
    EXPECT_GT(Strength(shadow), 0.5f) << pin->name();
  }
  auto* ballShadow = ShadowNear(s, s.lane.ball->position());
  ASSERT_NE(ballShadow, nullptr);
  EXPECT_NEAR(ballShadow->position().y, 0.0f, 0.15f);
}

TEST(ContactShadows, FollowAPinIntoGutterAndPitAndFadeAsItLifts) {
  // The two heights are separate constants, and the shadow lands on whichever surface is higher.
  const float pitFloor = std::max(lane::kPitFloorY, lane::kGroundY);
  struct Case {
    const char* where;
    glm::vec3 at;
    float surfaceY;  // NaN: no shadow
  };
  // The gutter and deck spots lie 60 units from the head pin along z, far outside ShadowNear's
  // 3-unit limit, so no standing pin's shadow can answer for the held one.
  const Case cases[] = {
      {"in the gutter", {lane::kGutterChannelX, -lane::kGutterDepth, lane::kHeadPinZ + 60.0f}, -lane::kGutterDepth},
      {"in the pit", {0.0f, pitFloor, (lane::kDeckEndZ + lane::kBackPanelZ) * 0.5f}, pitFloor},
      {"high over the deck", {0.0f, 30.0f, lane::kHeadPinZ + 60.0f}, NAN},
  };
  for (const Case& c : cases) {
    LaneScene s(false);
    auto* pin = s.lane.pins[0];
    Hold(pin, c.at);
    s.t.Frames(1);
    auto* shadow = ShadowNear(s, c.at);
    // NaN never compares equal, even to itself, so the case without a shadow needs isnan. The
    // count of 10 shows that just this pin lost its shadow: nine pins and the ball remain.
    if (std::isnan(c.surfaceY)) {
      EXPECT_EQ(shadow, nullptr) << c.where;
      EXPECT_EQ(ShownShadows(s).size(), 10u) << c.where;
      continue;
    }
    ASSERT_NE(shadow, nullptr) << c.where;
    EXPECT_NEAR(shadow->position().y, c.surfaceY, 0.15f) << c.where;
  }

  // A little lift already thins the footprint out.
  LaneScene s(false);
  const glm::vec3 open{0.0f, 0.0f, lane::kHeadPinZ + 60.0f};
  Hold(s.lane.pins[0], open);
  s.t.Frames(1);
  const float resting = Strength(ShadowNear(s, open));
  Hold(s.lane.pins[0], open + glm::vec3(0.0f, 3.0f, 0.0f));
  s.t.Frames(1);
  // A lift of 3 units must cost more than a fifth of the strength: a resting value of 0.9 would
  // have to fall below 0.72.
  EXPECT_LT(Strength(ShadowNear(s, open)), resting * 0.8f);
}

TEST(ContactShadows, ALyingPinCastsALongFootprintAndATakenPinNone) {
  LaneScene s(false);
  auto* pin = s.lane.pins[0];
  const glm::vec3 at{0.0f, 2.5f, lane::kHeadPinZ + 60.0f};
  Hold(pin, at, {0.0f, 0.0f, 90.0f});  // on its side, lying across the lane
  s.t.Frames(1);
  // A pin's position is its foot. Turned by 90 degrees about z, its up axis lies along x, so half
  // the pin's height along that axis reaches the middle of the lying body, where the footprint is
  // expected.
  auto* shadow = ShadowNear(s, at + pin->up() * (Pindrake::kPinHeight * 0.5f));
  ASSERT_NE(shadow, nullptr);
  EXPECT_GT(shadow->localScale().x, 2.0f * shadow->localScale().z);
  // The absolute value accepts a shadow pointing either way along the pin, as both look the same.
  EXPECT_NEAR(std::abs(shadow->right().x), 1.0f, 0.05f) << "along the pin, across the lane";

  s.lane.pins[1]->SetActive(false);
  s.t.Frames(1);
  EXPECT_EQ(ShownShadows(s).size(), 10u);
}
