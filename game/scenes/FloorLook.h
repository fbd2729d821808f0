#pragma once
#include <memory>

namespace engine {
class Material;
class MirrorReflection;
class Shader;
}  // namespace engine

namespace Pindrake {

// The lane's polished finish, drawn as a layer over the boards: the theme's
// sheen picture (rgb the sheen's colour, alpha its strength) and the mirror's
// picture of the pins and the ball, softened as a waxed wood finish softens
// it and stronger where the eye meets the lane at a low angle. The mirror
// shows only what stands on the lane: where it shows nothing the boards keep
// their own colour, so no bright wall, sky or scoreboard washes them out.
// Switched off, it leaves the bare boards.
struct FloorLook {
  // How much of the mirrored picture the lane shows at first; the frame-rate
  // guard fades it from here.
  static constexpr float kReflectionAlpha = 0.5f;
  // The layer of the things the lane mirrors: the pins and the ball.
  static constexpr int kMirroredLayer = 8;

  // Mirrors that layer alone, on a transparent background.
  static void SetUpMirror(engine::MirrorReflection& mirror);

  static const std::shared_ptr<const engine::Shader>& Shader();
  static std::shared_ptr<engine::Material> MakeMaterial();
};

}  // namespace Pindrake
