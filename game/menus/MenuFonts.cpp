/*
 * Joins folder, name and suffix into an asset path and asks one FontLibrary member for the font.
 */
#include "game/menus/MenuFonts.h"

#include "engine/Engine.h"

namespace Pindrake {

MenuFonts::MenuFonts(engine::Engine& engine) : _library(engine.assets, engine.log) {}

std::shared_ptr<engine::BitmapFont> MenuFonts::Load(const std::string& name, const std::string& suffix) {
  return _library.Get("FontAtlases/" + name + suffix);
}

}  // namespace Pindrake
