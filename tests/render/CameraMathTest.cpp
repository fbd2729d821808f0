// Camera maths without GL: projections, picking rays and handedness.
#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/Camera.h"
#include "support/TestEngine.h"

using namespace engine;

namespace {

Camera* MakeCamera(Engine& e, const glm::vec3& position, const glm::vec3& target) {
  auto* o = e.CreateObject("Camera");
  o->SetPosition(position);
  o->LookAt(target);
  auto* c = o->AddComponent<Camera>();
  c->fieldOfView = 40.0f;
  c->nearClipPlane = 0.5f;
  c->farClipPlane = 2000.0f;
  return c;
}

}  // namespace

TEST(CameraMath, ScreenPointsAndRaysRoundTrip) {
  testing_support::TestEngine t;
  t->screen = {540, 960, 160.0f};
  auto* camera = MakeCamera(*t, {3, 26, 70}, {0, 4, -580});
  const glm::vec3 points[] = {{0, 0, -705}, {20.8f, 17, -741}, {-24, 0, 0}, {5, 4.9f, 15}, {0, 60, -300}};
  for (const auto& p : points) {
    const glm::vec3 s = camera->WorldToScreenPoint(p);
    // z is the distance in front of the camera.
    EXPECT_NEAR(s.z, glm::dot(p - camera->gameObject().position(), camera->gameObject().forward()), 1e-2f);
    const glm::vec3 back = camera->ScreenToWorldPoint(s);
    EXPECT_NEAR(glm::distance(back, p), 0.0f, 1e-2f * (1.0f + s.z / 100.0f));
    const Ray ray = camera->ScreenPointToRay(glm::vec2(s));
    EXPECT_NEAR(glm::length(ray.direction), 1.0f, 1e-5f);
    const glm::vec3 toPoint = p - ray.origin;
    const float along = glm::dot(toPoint, ray.direction);
    EXPECT_GT(along, 0.0f);
    EXPECT_NEAR(glm::length(toPoint - ray.direction * along), 0.0f, 1e-2f * (1.0f + s.z / 100.0f));
  }
  // The centre pixel looks straight ahead.
  const Ray centre = camera->ScreenPointToRay({270, 480});
  EXPECT_NEAR(glm::dot(centre.direction, camera->gameObject().forward()), 1.0f, 1e-5f);
}

TEST(CameraMath, WorldIsLeftHandedWithYUp) {
  testing_support::TestEngine t;
  t->screen = {540, 960, 160.0f};
  struct Case {
    glm::vec3 position, target;
    glm::vec3 rightOfScreen;  // the world direction that shows on the right
  };
  const Case cases[] = {
      {{0, 0, 10}, {0, 0, 0}, {-1, 0, 0}},  // facing -z, the bowler's view: +x is on the left
      {{0, 0, -10}, {0, 0, 0}, {1, 0, 0}},  // facing +z: +x on the right
      {{10, 0, 0}, {0, 0, 0}, {0, 0, 1}},   // facing -x: +z on the right
  };
  for (const auto& c : cases) {
    auto* camera = MakeCamera(*t, c.position, c.target);
    const glm::vec3 centre = camera->WorldToScreenPoint(c.target);
    EXPECT_NEAR(centre.x, 270.0f, 1e-3f);
    EXPECT_NEAR(centre.y, 480.0f, 1e-3f);
    EXPECT_GT(camera->WorldToScreenPoint(c.target + c.rightOfScreen).x, 270.0f + 10.0f);
    EXPECT_LT(camera->WorldToScreenPoint(c.target - c.rightOfScreen).x, 270.0f - 10.0f);
    EXPECT_GT(camera->WorldToScreenPoint(c.target + glm::vec3(0, 1, 0)).y, 480.0f + 10.0f) << "y is up";
    EXPECT_NEAR(glm::dot(camera->gameObject().right(), c.rightOfScreen), 1.0f, 1e-5f);
    t->Destroy(&camera->gameObject());
    t.Frames(1);
  }
}

TEST(CameraMath, TargetTextureAndViewportRectSetThePixelSpace) {
  testing_support::TestEngine t;
  t->screen = {540, 960, 160.0f};
  auto* camera = MakeCamera(*t, {0, 0, 0}, {0, 0, 10});
  EXPECT_NEAR(camera->aspect(), 540.0f / 960.0f, 1e-6f);
  camera->rect = {0.5f, 0.0f, 0.5f, 0.5f};
  EXPECT_EQ(camera->pixelRect(), glm::vec4(270, 0, 270, 480));
  EXPECT_NEAR(camera->WorldToScreenPoint({0, 0, 10}).x, 405.0f, 1e-3f);
  camera->rect = {};
  camera->targetTexture = std::make_shared<RenderTexture>(256, 128);
  EXPECT_EQ(camera->pixelWidth(), 256);
  EXPECT_NEAR(camera->aspect(), 2.0f, 1e-6f);
  EXPECT_NEAR(camera->WorldToScreenPoint({0, 0, 10}).y, 64.0f, 1e-3f);
  // Larger field of view: the same point lands nearer the centre.
  const float before = camera->WorldToScreenPoint({0, 2, 10}).y;
  camera->fieldOfView = 80.0f;
  EXPECT_LT(camera->WorldToScreenPoint({0, 2, 10}).y, before);
  // An explicit view matrix (a mirror's) overrides the transform.
  camera->SetWorldToCameraMatrix(glm::scale(glm::mat4(1.0f), glm::vec3(1, -1, 1)));
  EXPECT_LT(camera->WorldToScreenPoint({0, 2, 10}).y, 64.0f);
  camera->ResetWorldToCameraMatrix();
  EXPECT_GT(camera->WorldToScreenPoint({0, 2, 10}).y, 64.0f);
}
