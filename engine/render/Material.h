#pragma once
#include <map>
#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "engine/render/Shader.h"
#include "engine/render/Texture.h"

namespace engine {

// Shader, main texture, colour and named properties. Renderers hold materials
// by shared pointer, so a change shows on every object that uses the material;
// Clone() for a private copy.
class Material {
 public:
  explicit Material(std::shared_ptr<const Shader> shader = Shader::Lit());

  std::string name;
  std::shared_ptr<const Shader> shader;
  std::shared_ptr<Texture> mainTexture;  // null draws as white
  glm::vec4 color{1.0f};
  glm::vec2 mainTextureScale{1.0f};
  glm::vec2 mainTextureOffset{0.0f};

  // "_Color" and "_MainTex" reach the fields above.
  void SetFloat(const std::string& property, float value) { _floats[property] = value; }
  void SetVector(const std::string& property, const glm::vec4& value);
  void SetColor(const std::string& property, const glm::vec4& value) { SetVector(property, value); }
  void SetMatrix(const std::string& property, const glm::mat4& value) { _matrices[property] = value; }
  void SetTexture(const std::string& property, std::shared_ptr<Texture> texture);
  // Reads fall back to the shader's default, then zero (or null).
  float GetFloat(const std::string& property) const;
  glm::vec4 GetVector(const std::string& property) const;
  glm::mat4 GetMatrix(const std::string& property) const;
  std::shared_ptr<Texture> GetTexture(const std::string& property) const;
  // Set on this material or declared by its shader.
  bool HasProperty(const std::string& property) const;

  std::shared_ptr<Material> Clone() const;

  const std::map<std::string, float>& floats() const { return _floats; }
  const std::map<std::string, glm::vec4>& vectors() const { return _vectors; }
  const std::map<std::string, glm::mat4>& matrices() const { return _matrices; }
  const std::map<std::string, std::shared_ptr<Texture>>& textures() const { return _textures; }

 private:
  std::map<std::string, float> _floats;
  std::map<std::string, glm::vec4> _vectors;
  std::map<std::string, glm::mat4> _matrices;
  std::map<std::string, std::shared_ptr<Texture>> _textures;
};

}  // namespace engine
