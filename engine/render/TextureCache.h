#pragma once
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/EngineSystem.h"
#include "engine/render/Texture.h"

namespace engine {

class Engine;

// Textures by asset path ("BallSkins/ball07"), loaded once and shared. A
// missing or unreadable picture is logged and replaced by a solid colour so the
// object still draws.
class TextureCache : public EngineSystem {
 public:
  explicit TextureCache(Engine& engine) : _engine(engine) {}

  std::shared_ptr<Texture> Load(std::string_view assetPath);
  bool IsCached(std::string_view assetPath) const { return _textures.find(assetPath) != _textures.end(); }
  // Drops textures that only the cache still holds; returns how many went.
  int UnloadUnused();

  static constexpr glm::vec4 kMissingColour{1.0f, 0.0f, 1.0f, 1.0f};

 private:
  Engine& _engine;
  std::map<std::string, std::shared_ptr<Texture>, std::less<>> _textures;  // found by any string
};

}  // namespace engine
