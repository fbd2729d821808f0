#include "game/alleys/ContactShadows.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilders.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"

namespace Pindrake {

namespace {

// Above the surface, enough to stay clear of it in the depth buffer at the far end of the lane.
constexpr float kLift = 0.08f;
// Drawn after the lane's gloss layer, which lies over the boards.
constexpr int kSortingOrder = 1;
// Share of the true shadow's slant the footprint follows: a soft nudge away
// from the light, not a cast shadow.
constexpr float kSlant = 0.5f;
// How far below a body's lowest point a surface may lie and still catch its shadow.
constexpr float kReach = 60.0f;

const char* kFragment = R"(#version 300 es
precision highp float;
in vec3 v_objectPos;
uniform vec4 _Color;
uniform vec4 _Shadow;
uniform vec4 _Size;
out vec4 fragColour;
void main() {
  vec2 q = v_objectPos.xz * _Size.xy;
  float d = length(vec2(max(abs(q.x) - _Shadow.x, 0.0), q.y)) - _Shadow.y;
  float a = _Shadow.w * (1.0 - smoothstep(-_Shadow.z, _Shadow.z, d));
  if (a < 0.004) discard;
  fragColour = vec4(_Color.rgb, a * _Color.a);
}
)";

}  // namespace

const std::shared_ptr<const engine::Shader>& ContactShadows::Shader() {
  static const auto shader = [] {
    engine::Shader::Options o;
    o.blend = engine::BlendMode::Alpha;
    o.cull = engine::CullMode::Off;
    o.depthWrite = false;
    o.vectors = {{"_Shadow", glm::vec4(0.0f, 1.0f, 1.0f, 0.0f)}, {"_Size", glm::vec4(1.0f)}};
    return std::make_shared<const engine::Shader>("ContactShadow", engine::Shader::StandardVertexSource(), kFragment,
                                                  o);
  }();
  return shader;
}

engine::GameObject& ContactShadows::ShadowAt(size_t index) {
  while (_shadows.size() <= index) {
    auto* o = engine().CreateObject("ContactShadow" + std::to_string(_shadows.size()), &gameObject());
    auto look = std::make_shared<engine::Material>(Shader());
    look->color = {0.0f, 0.0f, 0.0f, 1.0f};
    auto* r = o->AddComponent<engine::MeshRenderer>(engine::MakePlane(1.0f, 1.0f), look);
    r->sortingOrder = kSortingOrder;
    _shadows.push_back(o);
    _placed.emplace_back();
  }
  return *_shadows[index];
}

void ContactShadows::LateUpdate() {
  _lightSlant = glm::vec3(0.0f);
  // Every light, kept while no component comes or goes; which of them is on is asked each frame.
  if (_lightsVersion != engine().structureVersion()) {
    engine().FindObjectsOfType(_lights, true);
    _lightsVersion = engine().structureVersion();
  }
  for (auto* light : _lights) {
    if (!light->isActiveAndEnabled()) continue;
    const glm::vec3 d = light->direction();
    if (d.y < -0.2f) _lightSlant = glm::vec3(d.x, 0.0f, d.z) / -d.y * kSlant;
    break;
  }
  const uint64_t scenery = engine().System<engine::PhysicsWorld>().sceneryVersion();
  const uint64_t holder = gameObject().transformVersion();
  size_t used = 0;
  for (const Caster& caster : casters) {
    engine().FindGameObjectsWithTag(caster.tag, _bodies);
    for (auto* body : _bodies) {
      const size_t index = used++;
      auto& shadow = ShadowAt(index);
      shadow.SetActive(true);
      const Placed now{body, &caster, body->position(), body->rotation(), _lightSlant, strength, scenery, holder};
      if (_placed[index] == now) continue;
      _placed[index] = now;
      Place(shadow, *body, caster);
    }
  }
  for (size_t i = used; i < _shadows.size(); ++i) _shadows[i]->SetActive(false);
}

void ContactShadows::Place(engine::GameObject& shadow, const engine::GameObject& body, const Caster& caster) {
  auto* renderer = shadow.GetComponent<engine::MeshRenderer>();
  const glm::vec3 origin = body.position();
  const glm::vec3 axis = body.up() * caster.length;
  const glm::vec3 a = caster.centred ? origin - axis * 0.5f : origin;
  const glm::vec3 b = a + axis;
  const float lowest = std::min(a.y, b.y) - (caster.centred ? caster.radius : 0.0f);

  // The static surface under the body's middle; moving bodies (the ball, other pins) catch none.
  engine::Ray down{(a + b) * 0.5f, {0.0f, -1.0f, 0.0f}};
  const float reach = (down.origin.y - lowest) + kReach;
  const engine::RaycastHit* surface = nullptr;
  if (engine().System<engine::PhysicsWorld>().RaycastScenery(down, _hit, reach, false)) surface = &_hit;
  const float gap = surface ? lowest - surface->point.y : kReach;
  // Fades out over about two body radii of lift, and spreads as it does.
  const float fade = 1.0f - std::clamp(gap / (2.5f * caster.radius), 0.0f, 1.0f);
  if (!surface || fade <= 0.0f) {
    renderer->SetEnabled(false);
    return;
  }
  renderer->SetEnabled(true);

  const glm::vec3 n = glm::normalize(surface->normal);
  auto onSurface = [&](const glm::vec3& p) { return p - n * glm::dot(p - surface->point, n); };
  // Bodies high above the surface push their footprint further from the light.
  const glm::vec3 slantA = _lightSlant * std::max(a.y - surface->point.y, 0.0f);
  const glm::vec3 slantB = _lightSlant * std::max(b.y - surface->point.y, 0.0f) * (caster.centred ? 1.0f : 0.35f);
  const glm::vec3 pa = onSurface(a + slantA), pb = onSurface(b + slantB);
  glm::vec3 along = pb - pa;
  const float length = glm::length(along);
  along = length > 1e-3f ? along / length : glm::normalize(glm::cross(n, glm::vec3(0.0f, 0.0f, 1.0f)));
  const glm::vec3 across = glm::cross(along, n);

  const float core = caster.radius * (caster.centred ? 0.7f : 0.85f);
  const float penumbra = caster.radius * (0.45f + 0.5f * (1.0f - fade));
  const float halfLength = length * 0.5f;
  const glm::vec2 size(2.0f * (halfLength + core + penumbra), 2.0f * (core + penumbra));

  shadow.SetPosition((pa + pb) * 0.5f + n * kLift);
  // The quad's x runs along the footprint, its y is the surface normal.
  shadow.SetRotation(glm::quat_cast(glm::mat3(along, n, across)));
  shadow.SetLocalScale({size.x, 1.0f, size.y});
  auto& look = *renderer->sharedMaterial;
  look.SetVector("_Shadow", {halfLength, core, penumbra, strength * fade});
  look.SetVector("_Size", {size.x, size.y, 0.0f, 0.0f});
}

}  // namespace Pindrake
