/*
 * Loads atlas descriptors and finds named picture rectangles in them. Load parses one descriptor
 * into a map of elements stored under the atlas name, and Find searches these maps. Both depend on
 * the shared suffix, which the latest Load call sets for lookups in all atlases.
 */
#include "engine/ui/Atlas.h"

#include <nlohmann/json.hpp>

#include "engine/Assets.h"
#include "engine/JsonFields.h"
#include "engine/Log.h"

namespace engine::ui {

bool AtlasLibrary::Load(const std::string& name, const std::string& suffix) {
  // Set before the early return, so the suffix changes even when the atlas is already loaded or
  // fails to load.
  _suffix = suffix;
  if (IsLoaded(name)) return true;
  const std::string withSuffix = name + suffix;
  const std::string path = _assets.Exists(withSuffix, {".json"}) ? withSuffix : name;
  auto doc = _assets.LoadJson(path);
  if (!doc || !doc->is_object() || !doc->contains("elements")) {
    _log.Error("atlas " + name + " could not be loaded");
    return false;
  }
  // Filled apart from the stored atlases, so a malformed descriptor leaves no half-read atlas
  // behind.
  std::map<std::string, AtlasElement> elements;
  try {
    using namespace JsonFields;
    const std::string texture = Text(*doc, "texture", path + ".png");
    const glm::vec2 size(PositiveNumber(*doc, "width", 1.0f), PositiveNumber(*doc, "height", 1.0f));
    for (auto& [key, e] : Object((*doc)["elements"], "elements").items()) {
      const auto& fields = Object(e, "element " + key);
      AtlasElement el;
      el.texture = texture;
      el.atlasSize = size;
      el.pixelMin = {Number(fields, "x", 0.0f), Number(fields, "y", 0.0f)};
      el.pixelSize = {Number(fields, "w", 0.0f), Number(fields, "h", 0.0f)};
      elements[key] = el;
    }
  } catch (const MalformedAsset& fault) {
    _log.Error("atlas " + name + " is malformed (" + Printable(fault.what()) + "); treated as missing");
    return false;
  }
  // The key is the name without the suffix, whichever descriptor was read; Unload needs that same
  // name.
  _atlases[name] = std::move(elements);
  return true;
}

void AtlasLibrary::Unload(const std::string& name) { _atlases.erase(name); }

std::optional<AtlasElement> AtlasLibrary::Find(const std::string& element) const {
  for (auto& [name, elements] : _atlases) {
    // Within one atlas the suffixed element wins, but a plain match in an earlier atlas comes
    // before a suffixed one in a later.
    if (auto it = elements.find(element + _suffix); it != elements.end()) return it->second;
    if (auto it = elements.find(element); it != elements.end()) return it->second;
  }
  return std::nullopt;
}

}  // namespace engine::ui
