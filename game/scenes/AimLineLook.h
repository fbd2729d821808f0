#pragma once
#include <memory>

namespace engine {
class Mesh;
class Shader;
}  // namespace engine

namespace Pindrake {

class SwipeDirectionLine;

// How the aim line looks: a long tapering strip with a dark rim, solid by the
// ball and dashed further out, fading before the arrows, so a player sees
// where it points past the ball on every lane picture.
struct AimLineLook {
  static constexpr float kLength = 240.0f;    // from the ball's front along the aim
  static constexpr float kNearWidth = 3.2f;   // at the ball
  static constexpr float kFarWidth = 1.4f;    // at the far end

  // A strip in the xy plane from y = `nearY` to `nearY` + kLength, u across
  // and v along (0 at the near end), facing −z like a quad.
  static std::shared_ptr<engine::Mesh> MakeStrip(float nearY);
  static const std::shared_ptr<const engine::Shader>& Shader();
  // Gives the line its strip, in place of the stub it was made with, both
  // materials and the readout of its angle while aim mode is on.
  static void Dress(SwipeDirectionLine& line);
};

}  // namespace Pindrake
