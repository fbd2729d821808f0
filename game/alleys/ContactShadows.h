#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/Component.h"
#include "engine/physics/PhysicsTypes.h"

namespace engine {
class GameObject;
class Light;
class Material;
class Shader;
}  // namespace engine

namespace Pindrake {

// Soft dark footprints under the ball and the pins on whatever static surface
// lies below them (lane, gutter, pit), so they sit on the wood instead of
// floating over it. Each caster is a capsule: its footprint runs between the
// points under its ends and fades as it lifts off the surface.
class ContactShadows : public engine::Component {
 public:
  struct Caster {
    std::string tag;      // every active object with it casts
    float radius = 1.0f;  // of the body across its axis
    float length = 0.0f;  // along its up axis from its origin; 0 for a ball
    bool centred = true;  // the origin is the body's centre (a ball), else its base (a pin)
  };
  std::vector<Caster> casters;
  float strength = 0.7f;  // darkness of the footprint's core, 0 to 1

  // The footprint shape shared by every shadow: _Shadow = (half length of the
  // core, core radius, penumbra, strength), _Size = the quad's width and depth.
  static const std::shared_ptr<const engine::Shader>& Shader();

  void LateUpdate() override;

 private:
  engine::GameObject& ShadowAt(size_t index);
  void Place(engine::GameObject& shadow, const engine::GameObject& body, const Caster& caster);

  // What a shadow was last placed for: while all of it holds, the shadow stands.
  struct Placed {
    const engine::GameObject* body = nullptr;
    const Caster* caster = nullptr;
    glm::vec3 position{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 slant{0.0f};
    float strength = 0.0f;
    uint64_t scenery = 0;
    uint64_t holder = 0;  // this object's transform version: the shadows are its children
    bool operator==(const Placed&) const = default;
  };

  glm::vec3 _lightSlant{0.0f};                // horizontal footprint offset per unit of height
  std::vector<engine::GameObject*> _shadows;  // children of this object, so they go with it
  std::vector<Placed> _placed;                // one a shadow
  std::vector<engine::Light*> _lights;        // lists kept between frames
  uint64_t _lightsVersion = ~uint64_t(0);
  std::vector<engine::GameObject*> _bodies;
  engine::RaycastHit _hit;
};

}  // namespace Pindrake
