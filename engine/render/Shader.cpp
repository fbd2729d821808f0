/*
 * Supplies the built-in shaders as GLSL text together with the fixed state and default properties
 * each one needs. The lit and unlit kinds share one vertex program and a common fragment head, to
 * which Make adds a main function; text has its own pair. Nothing is compiled here: the renderer
 * builds a program from the stored sources on first use and sets uniforms by name, so names in the
 * GLSL, the options and the renderer must agree.
 */
#include "engine/render/Shader.h"

namespace engine {

namespace {

// Names starting with u_ are set by the renderer per pass or per draw, those with an underscore
// come from the material. The text starts right after the opening parenthesis because #version
// must be on the first line. v_depth is the distance along the view axis that Fog measures, and
// v_objectPos stays untransformed for the reflective shader.
const char* kVertex = R"(#version 300 es
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec3 a_normal;
layout(location = 2) in vec2 a_uv;
layout(location = 3) in vec4 a_colour;
uniform mat4 u_model;
uniform mat4 u_view;
uniform mat4 u_proj;
uniform mat3 u_normalMatrix;
uniform vec4 _MainTex_ST;
out vec3 v_worldPos;
out vec3 v_normal;
out vec2 v_uv;
out vec4 v_colour;
out float v_depth;
out vec3 v_objectPos;
void main() {
  vec4 world = u_model * vec4(a_position, 1.0);
  vec4 view = u_view * world;
  v_worldPos = world.xyz;
  v_objectPos = a_position;
  v_normal = u_normalMatrix * a_normal;
  v_uv = a_uv * _MainTex_ST.xy + _MainTex_ST.zw;
  v_colour = a_colour;
  v_depth = view.z;
  gl_Position = u_proj * view;
}
)";

// Shared head of every fragment program: inputs, the material basics, fog.
const char* kFragmentCommon = R"(#version 300 es
precision highp float;
in vec3 v_worldPos;
in vec3 v_normal;
in vec2 v_uv;
in vec4 v_colour;
in float v_depth;
in vec3 v_objectPos;
uniform sampler2D _MainTex;
uniform vec4 _Color;
uniform vec3 u_cameraPos;
uniform vec3 u_lightDir;
uniform vec3 u_lightColor;
uniform vec3 u_ambient;
uniform vec3 u_fogColor;
uniform vec3 u_fog;
out vec4 fragColour;
vec4 Albedo() { return texture(_MainTex, v_uv) * _Color * v_colour; }
vec3 SurfaceNormal() {
  vec3 n = normalize(v_normal);
  return gl_FrontFacing ? n : -n;
}
vec3 Diffuse(vec3 albedo, vec3 n) {
  return albedo * (u_ambient + u_lightColor * max(dot(n, u_lightDir), 0.0));
}
vec3 Fog(vec3 c) {
  if (u_fog.x < 0.5) return c;
  float keep = clamp((u_fog.z - v_depth) / max(u_fog.z - u_fog.y, 1e-4), 0.0, 1.0);
  return mix(u_fogColor, c, keep);
}
)";

// Fog comes after lighting and leaves alpha alone. With fog from 0 to 300, a point at depth 75
// keeps (300 - 75) / 300 = 0.75 of its lit colour.
const char* kLitMain = R"(
void main() {
  vec4 albedo = Albedo();
  fragColour = vec4(Fog(Diffuse(albedo.rgb, SurfaceNormal())), albedo.a);
}
)";

// The environment is computed, not sampled: a reflection pointing straight up gets the full
// _ReflectColor, one pointing down a quarter of it. With the default alpha of 0.35 it is mixed in
// at 0.035 seen head on and up to 0.35 at the rim. `lit` removes the highlight from surfaces
// turned away from the light.
const char* kShinyMain = R"(
uniform vec4 _SpecColor;
uniform float _Shininess;
uniform vec4 _ReflectColor;
uniform float _FresnelPower;
void main() {
  vec4 albedo = Albedo();
  vec3 n = SurfaceNormal();
  vec3 toEye = normalize(u_cameraPos - v_worldPos);
  vec3 c = Diffuse(albedo.rgb, n);
  // A bright sky above, a dim floor below, stronger at grazing angles.
  float sky = reflect(-toEye, n).y * 0.5 + 0.5;
  float fresnel = pow(1.0 - max(dot(n, toEye), 0.0), _FresnelPower);
  vec3 env = _ReflectColor.rgb * mix(0.25, 1.0, sky);
  c = mix(c, env, clamp(_ReflectColor.a * mix(0.1, 1.0, fresnel), 0.0, 1.0));
  vec3 h = normalize(u_lightDir + toEye);
  float lit = step(0.0, dot(n, u_lightDir));
  c += u_lightColor * _SpecColor.rgb * pow(max(dot(n, h), 0.0), _Shininess) * lit;
  fragColour = vec4(Fog(c), albedo.a);
}
)";

// _ProjMatrix takes object-space positions straight to projected texture coordinates, so it must
// include the object's own placement; textureProj does the divide by w.
const char* kReflectiveMain = R"(
uniform sampler2D _ReflectionTex;
uniform mat4 _ProjMatrix;
uniform float _ReflectionAlpha;
void main() {
  vec4 albedo = Albedo();
  vec3 c = Diffuse(albedo.rgb, SurfaceNormal());
  vec4 p = _ProjMatrix * vec4(v_objectPos, 1.0);
  vec3 reflection = textureProj(_ReflectionTex, p).rgb;
  c = mix(c, reflection, clamp(_ReflectionAlpha, 0.0, 1.0));
  fragColour = vec4(Fog(c), albedo.a);
}
)";

// Ignores light and ambient but still fades into the fog.
const char* kUnlitMain = R"(
void main() {
  vec4 c = Albedo();
  fragColour = vec4(Fog(c.rgb), c.a);
}
)";

// The normal slot carries no normal here: its x marks shadow vertices, and the fragment program
// treats values above 0.5 as shadow. Texture scale and offset are not applied.
const char* kTextVertex = R"(#version 300 es
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec3 a_normal;
layout(location = 2) in vec2 a_uv;
layout(location = 3) in vec4 a_colour;
uniform mat4 u_model;
uniform mat4 u_view;
uniform mat4 u_proj;
out vec2 v_uv;
out vec4 v_colour;
out float v_shadow;
void main() {
  v_uv = a_uv;
  v_colour = a_colour;
  v_shadow = a_normal.x;
  gl_Position = u_proj * u_view * u_model * vec4(a_position, 1.0);
}
)";

// Reads two kinds of atlas. With a positive _DistanceSpread, alpha holds a distance to the glyph's
// edge: 128 is the edge and 255 lies a full spread inside, so a spread of 4 gives 0 and 4. Adding
// _OutlineWidth moves the edge outwards for the outline. Otherwise red is the fill coverage and
// green the outline's. Shadow vertices keep one colour throughout, and pixels fainter than about
// one 8-bit step are discarded.
const char* kTextFragment = R"(#version 300 es
precision highp float;
in vec2 v_uv;
in vec4 v_colour;
in float v_shadow;
uniform sampler2D _MainTex;
uniform vec4 _Color;
uniform vec4 _OutlineColor;
uniform float _OutlineWidth;
uniform float _DistanceSpread;
out vec4 fragColour;
void main() {
  vec4 t = texture(_MainTex, v_uv);
  float fill, shape;
  if (_DistanceSpread > 0.0) {
    float d = (t.a * 255.0 - 128.0) / 127.0 * _DistanceSpread;
    float w = max(fwidth(d), 1e-3) * 0.5;  // half a screen pixel, in atlas pixels
    fill = smoothstep(-w, w, d);
    shape = smoothstep(-w, w, d + _OutlineWidth);
  } else {
    fill = t.r;
    shape = _OutlineWidth > 0.0 ? max(t.g, t.r) : t.r;
  }
  vec4 c = v_shadow > 0.5 ? v_colour : mix(_OutlineColor, v_colour, fill);
  c *= _Color;
  float alpha = shape * c.a;
  if (alpha < 0.004) discard;
  fragColour = vec4(c.rgb, alpha);
}
)";

// `main` must not carry a #version line or repeat the head's declarations, as it is appended to
// the common head.
std::shared_ptr<const Shader> Make(const char* name, const char* main, Shader::Options options) {
  return std::make_shared<const Shader>(name, kVertex, std::string(kFragmentCommon) + main, std::move(options));
}

}  // namespace

// Only stores the text and options, so a shader can be created before any GL context exists.
Shader::Shader(std::string name, std::string vertexSource, std::string fragmentSource, Options options)
    : _name(std::move(name)),
      _vertex(std::move(vertexSource)),
      _fragment(std::move(fragmentSource)),
      _options(std::move(options)) {}

// Answers from the declared options, not the GLSL text; the three names tested first count as
// present in every shader.
bool Shader::HasProperty(const std::string& name) const {
  return name == "_Color" || name == "_MainTex" || name == "_MainTex_ST" || _options.floats.count(name) ||
         _options.vectors.count(name) || _options.textures.count(name) || _options.matrices.count(name);
}

// Built on the first call and shared from then on, like the other built-ins. As the renderer
// caches programs by shader address, each built-in is compiled once per renderer.
const std::shared_ptr<const Shader>& Shader::Lit() {
  static const auto shader = Make("Lit", kLitMain, {});
  return shader;
}

const std::shared_ptr<const Shader>& Shader::Shiny() {
  static const auto shader = [] {
    Options o;
    o.floats = {{"_Shininess", 48.0f}, {"_FresnelPower", 3.0f}};
    o.vectors = {{"_SpecColor", glm::vec4(0.9f)}, {"_ReflectColor", {0.8f, 0.85f, 0.95f, 0.35f}}};
    return Make("Shiny", kShinyMain, o);
  }();
  return shader;
}

// With the default alpha of 0 the result equals Lit; a reflection shows only once a material
// raises _ReflectionAlpha and supplies the texture and matrix.
const std::shared_ptr<const Shader>& Shader::LitReflective() {
  static const auto shader = [] {
    Options o;
    o.floats = {{"_ReflectionAlpha", 0.0f}};
    o.textures = {{"_ReflectionTex", "black"}};
    o.matrices = {{"_ProjMatrix", glm::mat4(1.0f)}};
    return Make("LitReflective", kReflectiveMain, o);
  }();
  return shader;
}

const std::shared_ptr<const Shader>& Shader::Unlit() {
  static const auto shader = Make("Unlit", kUnlitMain, {});
  return shader;
}

const std::shared_ptr<const Shader>& Shader::UnlitTransparent() {
  static const auto shader = [] {
    Options o;
    o.blend = BlendMode::Alpha;
    o.cull = CullMode::Off;
    // If it wrote depth, a transparent surface would hide those behind it that are drawn later.
    o.depthWrite = false;
    return Make("UnlitTransparent", kUnlitMain, o);
  }();
  return shader;
}

const std::shared_ptr<const Shader>& Shader::Text() {
  static const auto shader = [] {
    Options o;
    o.blend = BlendMode::Alpha;
    o.cull = CullMode::Off;
    o.depthWrite = false;
    // A spread of 0 selects the plain coverage branch, and a width of 0 means no outline, until
    // the material says otherwise.
    o.floats = {{"_OutlineWidth", 0.0f}, {"_DistanceSpread", 0.0f}};
    o.vectors = {{"_OutlineColor", glm::vec4(0, 0, 0, 1)}};
    return std::make_shared<const Shader>("Text", kTextVertex, kTextFragment, o);
  }();
  return shader;
}

// For pairing custom fragment code with the standard vertex stage; its inputs must match the v_
// outputs in name and type.
const char* Shader::StandardVertexSource() { return kVertex; }

// The match is exact, case included, and an unknown name gives null. Built-ins are created as the
// search reaches them, so looking for "Unlit" also makes the three before it. A new built-in has
// to be added to this list to be found.
std::shared_ptr<const Shader> Shader::Find(const std::string& name) {
  for (auto* get : {&Shader::Lit, &Shader::Shiny, &Shader::LitReflective, &Shader::Unlit, &Shader::UnlitTransparent,
                    &Shader::Text})
    if (get()->name() == name) return get();
  return nullptr;
}

}  // namespace engine
