#pragma once
#include <array>
#include <vector>

#include <glm/glm.hpp>

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace app {

// The lane, ten pins, the ball, a camera behind the foul line and a light from
// the bowler's left, drawn but without physics ("render-demo"). Other demos add
// bodies to these objects.
struct RenderDemoObjects {
  engine::GameObject* floor = nullptr;
  std::array<engine::GameObject*, 10> pins{};  // pin 1 first
  engine::GameObject* ball = nullptr;
  engine::GameObject* camera = nullptr;
  engine::GameObject* light = nullptr;
};

namespace demo {
constexpr float kLaneWidth = 48.0f;
constexpr float kLaneLength = 900.0f;
constexpr float kLaneNearZ = 110.0f;  // the lane runs from here towards -z
constexpr float kHeadPinZ = -705.0f;
constexpr float kPinSpacing = 13.88f;  // centre to centre across a row
constexpr float kPinRowSpacing = 12.02f;
constexpr float kPinHeight = 17.35f;
constexpr float kBallRadius = 4.92f;
constexpr float kBallStartZ = 15.0f;
}  // namespace demo

// Standing spots of pins 1..10 on the lane (pin 1 at index 0); +x is the bowler's left.
std::array<glm::vec3, 10> PinSpots();
// (radius, height) of a pin from its base up.
std::vector<glm::vec2> PinProfile();

RenderDemoObjects BuildRenderDemoScene(engine::Engine& engine);
void RegisterRenderDemoScene(engine::Engine& engine);

}  // namespace app
