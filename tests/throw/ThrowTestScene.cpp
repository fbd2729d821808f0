/*
 * Sets up a playable lane in a headless-style engine and drives it with scripted finger strokes.
 * The constructor builds the scene objects and the rig, then runs ten frames, so a test begins
 * with the ball at rest. Bowed only computes points; Stroke turns points into touch events and
 * advances the engine as it goes.
 */
#include "ThrowTestScene.h"

#include <cmath>

#include "engine/physics/Collider.h"

namespace throw_tests {

ThrowScene::ThrowScene(int screenHeight, float startZ) {
  t->screen.height = screenHeight;
  // Portrait 9:16 in whole pixels: the default height of 960 gives a width of 540.
  t->screen.width = screenHeight * 9 / 16;

  floor = t->CreateObject("Lane");
  floor->SetTag("AlleyFloor");
  floor->SetPosition({0.0f, -1.0f, -400.0f});
  floor->AddComponent<engine::BoxCollider>(glm::vec3(120.0f, 2.0f, 1000.0f));

  auto* cam = t->CreateObject("Camera");
  cam->SetTag("MainCamera");
  cam->SetPosition({0.0f, 30.0f, startZ + 70.0f});
  cam->LookAt({0.0f, 0.0f, startZ - 150.0f});
  camera = cam->AddComponent<engine::Camera>();

  state = t->CreateObject("GameState")->AddComponent<Pindrake::GameState>();
  rig = Pindrake::BuildThrowRig(*t, startZ, [this](engine::GameObject& ball) {
    controller = ball.AddComponent<StandInBallController>();
  });
  // Let the ball settle on the floor, where the drag takes hold of it.
  t.Frames(10);
}

void ThrowScene::Stroke(const std::vector<glm::vec2>& points) {
  using Type = engine::InputEvent::Type;
  for (size_t i = 0; i < points.size(); ++i) {
    // The first index wins over the last, so a single point would send a down and no up. Tap
    // passes its point twice for that reason.
    const Type type = i == 0 ? Type::TouchDown : i + 1 == points.size() ? Type::TouchUp : Type::TouchMove;
    t->input.Push({type, 0, points[i]});
    t.Frames(1);
  }
  t.Frames(1);
}

std::vector<glm::vec2> ThrowScene::Bowed(glm::vec2 from, glm::vec2 to, float bow, int steps) {
  const glm::vec2 along = to - from;
  // An upward stroke (0, 1) gives (1, 0). The ends must differ, since a zero vector cannot be
  // normalised.
  const glm::vec2 right = glm::normalize(glm::vec2(along.y, -along.x));
  std::vector<glm::vec2> points;
  for (int i = 0; i <= steps; ++i) {
    const float s = float(i) / float(steps);
    points.push_back(from + along * s + right * (bow * std::sin(s * 3.14159265f)));
  }
  return points;
}

glm::vec2 ThrowScene::ScreenOf(const glm::vec3& world) const { return glm::vec2(camera->WorldToScreenPoint(world)); }

void ThrowScene::Tap(glm::vec2 p) { Stroke({p, p}); }

}  // namespace throw_tests
