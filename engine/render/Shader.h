#pragma once
#include <map>
#include <memory>
#include <string>

#include <glm/glm.hpp>

namespace engine {

// Premultiplied: the program's colour is added and the alpha says how much of
// what lies behind it is kept (1 - alpha), for layers that both tint and glow.
enum class BlendMode { Opaque, Alpha, Additive, Premultiplied };
enum class CullMode { Back, Off };

// A GPU program described on the CPU: GLSL ES 3.00 sources, fixed-function
// state and the defaults of its material properties. Immutable and shared;
// the renderer compiles it on first use, so materials work without a GL context.
//
// Uniforms the renderer fills: u_model, u_view, u_proj (mat4), u_normalMatrix
// (mat3), u_cameraPos, u_lightDir (towards the light), u_lightColor, u_ambient,
// u_fogColor (vec3), u_fog (on, start, end); from the material: _Color, _MainTex,
// _MainTex_ST (uv scale xy, offset zw) and every named property.
// Vertex inputs: 0 position, 1 normal, 2 uv, 3 colour.
class Shader {
 public:
  struct Options {
    BlendMode blend = BlendMode::Opaque;
    CullMode cull = CullMode::Back;
    bool depthWrite = true;
    bool depthTest = true;
    std::map<std::string, float> floats;       // property defaults
    std::map<std::string, glm::vec4> vectors;
    std::map<std::string, std::string> textures;  // sampler name -> "white", "black" or "clear" default
    std::map<std::string, glm::mat4> matrices;
  };

  Shader(std::string name, std::string vertexSource, std::string fragmentSource, Options options);

  const std::string& name() const { return _name; }
  const std::string& vertexSource() const { return _vertex; }
  const std::string& fragmentSource() const { return _fragment; }
  const Options& options() const { return _options; }
  bool transparent() const { return _options.blend != BlendMode::Opaque; }
  // Declared here, or one of the built-in material uniforms.
  bool HasProperty(const std::string& name) const;

  // Built-in programs.
  // Diffuse with one directional light, ambient and fog.
  static const std::shared_ptr<const Shader>& Lit();
  // Lit plus a Blinn-Phong highlight and a fresnel-weighted environment tint:
  // _SpecColor, _Shininess, _ReflectColor (rgb, a = strength), _FresnelPower.
  static const std::shared_ptr<const Shader>& Shiny();
  // Lit with a planar reflection blended in: _ReflectionTex sampled through
  // _ProjMatrix (mesh vertex -> reflection texture, projective), by _ReflectionAlpha.
  static const std::shared_ptr<const Shader>& LitReflective();
  // Texture x colour x vertex colour, no lighting.
  static const std::shared_ptr<const Shader>& Unlit();
  // Unlit with alpha blending, no depth writes, both sides: text and overlays.
  static const std::shared_ptr<const Shader>& UnlitTransparent();
  // 3D text from a font atlas (R fill, G outline, A distance field): vertex
  // colour tints the glyph, _OutlineColor/_OutlineWidth (atlas pixels) ring it,
  // _DistanceSpread > 0 shapes edges from the distance field. Quads whose
  // normal x is 1 are a drop shadow: the whole shape in their vertex colour.
  static const std::shared_ptr<const Shader>& Text();
  // The built-in materials' vertex program, for programs that bring only their
  // own fragment stage: it passes v_worldPos, v_normal, v_uv (through
  // _MainTex_ST), v_colour, v_depth (view z) and v_objectPos (mesh position).
  static const char* StandardVertexSource();
  // A built-in by name ("Lit", "Shiny", ...), or nullptr.
  static std::shared_ptr<const Shader> Find(const std::string& name);

 private:
  std::string _name, _vertex, _fragment;
  Options _options;
};

}  // namespace engine
