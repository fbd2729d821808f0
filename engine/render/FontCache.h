#pragma once
#include <map>
#include <memory>
#include <string>

#include "engine/EngineSystem.h"
#include "engine/render/Texture.h"
#include "engine/text/BitmapFont.h"

namespace engine {

class Engine;

// Bitmap fonts and their atlas pictures for 3D text, loaded once per name.
class FontCache : public EngineSystem {
 public:
  explicit FontCache(Engine& engine);

  struct Entry {
    std::shared_ptr<BitmapFont> font;  // null when the font is missing (logged)
    std::shared_ptr<Texture> atlas;
    float distanceSpread = 0.0f;  // atlas pixels covered by the distance field
  };
  const Entry& Get(const std::string& name);

 private:
  Engine& _engine;
  FontLibrary _library;
  std::map<std::string, Entry> _entries;
};

}  // namespace engine
