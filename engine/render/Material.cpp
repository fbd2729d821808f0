/*
 * Keeps a material's own property values and resolves reads in order: the material's map, then the
 * shader's declared defaults, then a fixed fallback. The vector and texture accessors send
 * "_Color" and "_MainTex" to the public fields, so both ways of access see one value. The getters
 * dereference the shader unchecked, so it must stay non-null.
 */
#include "engine/render/Material.h"

namespace engine {

Material::Material(std::shared_ptr<const Shader> s) : shader(s ? std::move(s) : Shader::Lit()) {}

void Material::SetVector(const std::string& property, const glm::vec4& value) {
  if (property == "_Color") {
    color = value;
    return;
  }
  _vectors[property] = value;
}

void Material::SetTexture(const std::string& property, std::shared_ptr<Texture> texture) {
  if (property == "_MainTex") {
    mainTexture = std::move(texture);
    return;
  }
  _textures[property] = std::move(texture);
}

float Material::GetFloat(const std::string& property) const {
  if (auto it = _floats.find(property); it != _floats.end()) return it->second;
  auto& defaults = shader->options().floats;
  if (auto it = defaults.find(property); it != defaults.end()) return it->second;
  return 0.0f;
}

glm::vec4 Material::GetVector(const std::string& property) const {
  if (property == "_Color") return color;
  if (auto it = _vectors.find(property); it != _vectors.end()) return it->second;
  auto& defaults = shader->options().vectors;
  if (auto it = defaults.find(property); it != defaults.end()) return it->second;
  return glm::vec4(0.0f);
}

// An unset matrix reads as identity, so multiplying by it changes nothing.
glm::mat4 Material::GetMatrix(const std::string& property) const {
  if (auto it = _matrices.find(property); it != _matrices.end()) return it->second;
  auto& defaults = shader->options().matrices;
  if (auto it = defaults.find(property); it != defaults.end()) return it->second;
  return glm::mat4(1.0f);
}

// Textures have no shader default stage; a name not set here reads as null.
std::shared_ptr<Texture> Material::GetTexture(const std::string& property) const {
  if (property == "_MainTex") return mainTexture;
  auto it = _textures.find(property);
  return it == _textures.end() ? nullptr : it->second;
}

bool Material::HasProperty(const std::string& property) const {
  // Tests for the key, not the value: a texture set to null still counts as present.
  return shader->HasProperty(property) || _floats.count(property) || _vectors.count(property) ||
         _matrices.count(property) || _textures.count(property);
}

// Copies the property maps, while the shader and textures stay shared with the source.
std::shared_ptr<Material> Material::Clone() const { return std::make_shared<Material>(*this); }

}  // namespace engine
