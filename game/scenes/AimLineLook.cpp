#include "game/scenes/AimLineLook.h"

#include "engine/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "engine/Engine.h"
#include "game/throw/AimReadout.h"
#include "game/throw/SwipeDirectionLine.h"

namespace Pindrake {

namespace {

constexpr int kRungs = 24;  // along the strip, so the taper is straight in perspective

// Core in the material's colour, a dark rim that keeps it apart from bright
// boards, solid for the first stretch, then dashes, fading out at the far end.
const char* kFragment = R"(#version 300 es
precision highp float;
in vec2 v_uv;
uniform vec4 _Color;
uniform vec4 _Rim;
uniform float _Dashes;
out vec4 fragColour;
void main() {
  float across = abs(v_uv.x - 0.5) * 2.0;
  float aa = max(fwidth(across), 1e-3);
  float shape = 1.0 - smoothstep(1.0 - aa, 1.0, across);
  float core = 1.0 - smoothstep(0.55 - aa, 0.55 + aa, across);
  float along = v_uv.y;
  float dash = fract(along * _Dashes);
  float daa = max(fwidth(along * _Dashes), 1e-3);
  float dashed = smoothstep(0.0, daa, dash) * (1.0 - smoothstep(0.62 - daa, 0.62, dash));
  float visible = mix(1.0, dashed, smoothstep(0.3, 0.34, along)) * (1.0 - smoothstep(0.7, 1.0, along));
  vec4 c = mix(_Rim, _Color, core);
  float a = c.a * shape * visible;
  if (a < 0.004) discard;
  fragColour = vec4(c.rgb, a);
}
)";

std::shared_ptr<engine::Material> LineMaterial(const glm::vec4& colour) {
  auto m = std::make_shared<engine::Material>(AimLineLook::Shader());
  m->color = colour;
  return m;
}

}  // namespace

std::shared_ptr<engine::Mesh> AimLineLook::MakeStrip(float nearY) {
  auto m = std::make_shared<engine::Mesh>();
  m->name = "AimLine";
  for (int k = 0; k <= kRungs; ++k) {
    const float t = float(k) / float(kRungs);
    const float half = 0.5f * (kNearWidth + (kFarWidth - kNearWidth) * t);
    const float y = nearY + kLength * t;
    for (float side : {-1.0f, 1.0f}) {
      m->positions.emplace_back(side * half, y, 0.0f);
      m->normals.emplace_back(0.0f, 0.0f, -1.0f);
      m->uvs.emplace_back(side > 0 ? 1.0f : 0.0f, t);
    }
  }
  for (uint32_t k = 0; k < uint32_t(kRungs); ++k) {
    const uint32_t a = 2 * k, b = a + 1, c = a + 2, d = a + 3;
    m->indices.insert(m->indices.end(), {a, c, b, b, c, d});
  }
  m->MarkChanged();
  return m;
}

const std::shared_ptr<const engine::Shader>& AimLineLook::Shader() {
  static const auto shader = [] {
    engine::Shader::Options o;
    o.blend = engine::BlendMode::Alpha;
    o.cull = engine::CullMode::Off;
    o.depthWrite = false;
    o.floats = {{"_Dashes", 9.0f}};
    o.vectors = {{"_Rim", glm::vec4(0.02f, 0.04f, 0.1f, 0.75f)}};
    return std::make_shared<const engine::Shader>("AimLine", engine::Shader::StandardVertexSource(), kFragment, o);
  }();
  return shader;
}

void AimLineLook::Dress(SwipeDirectionLine& line) {
  // Deep blue while it only shows the aim, bright amber while a finger may turn it.
  line.deactivatedMaterial = LineMaterial({0.25f, 0.6f, 1.0f, 0.95f});
  line.activatedMaterial = LineMaterial({1.0f, 0.65f, 0.1f, 1.0f});
  auto* renderer = line.gameObject().GetComponentInChildren<engine::MeshRenderer>(true);
  if (!renderer || !renderer->mesh) return;
  // The stub's near end stays where it was, at the ball's front.
  float nearY = 0.0f;
  for (const glm::vec3& p : renderer->mesh->positions) nearY = std::min(nearY, p.y);
  renderer->mesh = MakeStrip(nearY);
  renderer->sharedMaterial = line.deactivatedMaterial;
  // The angle and the straight ball's mark, in the world and upright, not turning with the ball.
  line.engine().CreateObject("AimReadout")->AddComponent<AimReadout>(line);
}

}  // namespace Pindrake
