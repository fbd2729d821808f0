/*
 * Looks a link's name up in a JSON asset, afresh on each call, and hands the address found to the
 * system's opener; Readable only trims text for display.
 */
#include "game/menus/Links.h"

#include <nlohmann/json.hpp>

#include "engine/Engine.h"
#include "engine/platform/UrlOpener.h"

namespace Pindrake {

std::string Links::Address(engine::Engine& engine, const std::string& name) {
  auto links = engine.assets.LoadJson(kAsset);
  if (!links || !links->is_object()) return {};
  const auto it = links->find(name);
  if (it == links->end() || !it->is_string()) {
    engine.log.Warning(std::string("Links: no address for \"") + name + "\" in " + kAsset);
    return {};
  }
  return it->get<std::string>();
}

bool Links::Open(engine::Engine& engine, const std::string& name) {
  const std::string address = Address(engine, name);
  // Empty stands for a missing asset, a missing name and a value that is no string alike.
  if (address.empty()) return false;
  return engine.System<engine::UrlOpener>().Open(address);
}

std::string Links::Readable(const std::string& address) {
  for (const char* scheme : {"mailto:", "https://"})
    if (address.rfind(scheme, 0) == 0) {
      std::string rest = address.substr(std::string(scheme).size());
      // Without a '?' find gives npos, and substr then keeps the whole rest.
      return rest.substr(0, rest.find('?'));
    }
  return address;
}

}  // namespace Pindrake
