// The aim line on the real lane: it lies on the floor and reaches far past the
// ball along the aim, whichever way the aim turns.
#include <gtest/gtest.h>

#include <cmath>

#include "../throw/LaneTestScene.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "game/scenes/AimLineLook.h"
#include "game/throw/PinGeometry.h"
#include "game/throw/SwipeDirectionLine.h"

using lane_tests::LaneScene;

TEST(AimLineLook, ReachesFarAlongTheAimOnTheFloor) {
  for (float angle : {0.0f, 12.0f, -20.0f}) {
    LaneScene s(false);
    auto* line = s.lane.rig.aimLine;
    line->throwAngle = angle;
    s.t.RunFor(1.5f);  // the ball turns towards the aim
    auto* renderer = line->mesh;
    ASSERT_NE(renderer, nullptr);
    ASSERT_TRUE(renderer->enabled());
    const glm::mat4 toWorld = renderer->gameObject().localToWorldMatrix();
    const glm::vec3 ball = s.lane.ball->position();
    const glm::vec3 aim = glm::normalize(glm::vec3(line->throwVector().x, 0.0f, line->throwVector().z));
    float nearest = 1e9f, farthest = -1e9f;
    for (const glm::vec3& p : renderer->mesh->positions) {
      const glm::vec3 w = glm::vec3(toWorld * glm::vec4(p, 1.0f));
      EXPECT_NEAR(w.y, 0.0f, 0.2f) << "on the floor";
      const float ahead = glm::dot(w - ball, aim);
      nearest = std::min(nearest, ahead);
      farthest = std::max(farthest, ahead);
      // No wider than the strip's near end on either side of the aim.
      EXPECT_LE(std::abs(glm::dot(w - ball, glm::cross(aim, glm::vec3(0, 1, 0)))), Pindrake::AimLineLook::kNearWidth);
    }
    EXPECT_NEAR(nearest, Pindrake::kBallRadius, 1.0f) << "starts at the ball's front, angle " << angle;
    EXPECT_GT(farthest, 200.0f) << "angle " << angle;
    EXPECT_NEAR(glm::degrees(std::atan2(-aim.x, -aim.z)), angle, 1.0f);
  }
}
