/*
 * Makes the see-through layer that lies over the lane's boards and adds a sheen and a blurred
 * reflection to them. SetUpMirror limits what the mirror draws and keeps its background
 * transparent, which the shader relies on when it reads the reflection's alpha as cover.
 * MakeMaterial gives each caller a material of its own on the one shared shader.
 */
#include "game/scenes/FloorLook.h"

#include <glm/glm.hpp>

#include "engine/render/Material.h"
#include "engine/render/MirrorReflection.h"
#include "engine/render/Shader.h"

namespace Pindrake {

namespace {

const char* kFragment = R"(#version 300 es
precision highp float;
in vec3 v_worldPos;
in vec2 v_uv;
in float v_depth;
in vec3 v_objectPos;
uniform sampler2D _MainTex;
uniform vec4 _Color;
uniform sampler2D _ReflectionTex;  // premultiplied: alpha is what the mirror covers
uniform mat4 _ProjMatrix;
uniform float _ReflectionAlpha;
uniform vec3 u_cameraPos;
uniform vec3 u_fog;
out vec4 fragColour;
// A waxed finish, not a mirror: the picture blurs more where what it shows
// stands far from the wood, which from the bowler's end is the near lane.
// Four filtered taps between texels soften it over some four texels each way.
vec4 Mirrored(vec2 st) {
  vec2 t = mix(2.5, 0.75, clamp(v_depth / 500.0, 0.0, 1.0)) / vec2(textureSize(_ReflectionTex, 0));
  return (texture(_ReflectionTex, st + t) + texture(_ReflectionTex, st - t) +
          texture(_ReflectionTex, st + vec2(t.x, -t.y)) + texture(_ReflectionTex, st - vec2(t.x, -t.y))) *
         0.25;
}
void main() {
  vec4 sheen = texture(_MainTex, v_uv) * _Color;
  vec4 p = _ProjMatrix * vec4(v_objectPos, 1.0);
  vec4 mirrored = Mirrored(p.xy / p.w);
  // Varnished wood reflects little seen from above and much at a low angle
  // (Schlick's fresnel term for a refractive index of 1.5).
  float cosine = clamp(normalize(u_cameraPos - v_worldPos).y, 0.0, 1.0);
  float fresnel = 0.04 + 0.96 * pow(1.0 - cosine, 5.0);
  float strength = clamp(clamp(_ReflectionAlpha, 0.0, 1.0) * (0.5 + 1.5 * fresnel), 0.0, 1.0);
  // The gloss adds a pin's or the ball's image to the wood, which it partly
  // hides there; where the mirror shows nothing the wood is as it is.
  vec3 colour = sheen.rgb * sheen.a + mirrored.rgb * strength;
  float cover = clamp(sheen.a + mirrored.a * strength * 0.25, 0.0, 1.0);
  if (u_fog.x > 0.5) {
    float keep = clamp((u_fog.z - v_depth) / max(u_fog.z - u_fog.y, 1e-4), 0.0, 1.0);
    colour *= keep;
    cover *= keep;
  }
  fragColour = vec4(colour, cover);
}
)";

}  // namespace

const std::shared_ptr<const engine::Shader>& FloorLook::Shader() {
  static const auto shader = [] {
    engine::Shader::Options o;
    // Must match the shader's output, whose colour is already multiplied; plain alpha blending
    // would apply the cover twice.
    o.blend = engine::BlendMode::Premultiplied;
    o.depthWrite = false;
    o.floats = {{"_ReflectionAlpha", kReflectionAlpha}};
    o.textures = {{"_ReflectionTex", "clear"}};
    o.matrices = {{"_ProjMatrix", glm::mat4(1.0f)}};
    return std::make_shared<const engine::Shader>("PolishedLane", engine::Shader::StandardVertexSource(), kFragment,
                                                  o);
  }();
  return shader;
}

void FloorLook::SetUpMirror(engine::MirrorReflection& mirror) {
  // The mask has one bit per layer, so layer 8 becomes 256. An object without that layer does not
  // show in the lane.
  mirror.m_ReflectLayers = 1u << kMirroredLayer;
  mirror.m_TransparentBackground = true;
}

std::shared_ptr<engine::Material> FloorLook::MakeMaterial() {
  auto m = std::make_shared<engine::Material>(Shader());
  m->name = "PolishedLane";
  // Set on the material as well, so that fading one lane's reflection leaves the shared default
  // alone.
  m->SetFloat("_ReflectionAlpha", kReflectionAlpha);
  return m;
}

}  // namespace Pindrake
