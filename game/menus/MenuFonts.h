#pragma once
#include <memory>
#include <string>

#include "engine/EngineSystem.h"
#include "engine/text/BitmapFont.h"

namespace engine { class Engine; }

namespace Pindrake {

// The menu fonts, parsed once per run and shared by every scene's menu root.
class MenuFonts : public engine::EngineSystem {
 public:
  explicit MenuFonts(engine::Engine& engine);
  // "FontAtlases/" + name + suffix, e.g. ("Posterboy", "_Scale2"); null if missing (logged).
  std::shared_ptr<engine::BitmapFont> Load(const std::string& name, const std::string& suffix);

 private:
  engine::FontLibrary _library;
};

}  // namespace Pindrake
