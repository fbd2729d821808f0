#pragma once
#include <map>
#include <optional>
#include <string>

#include <glm/vec2.hpp>

namespace engine {
class Assets;
class Log;
}

namespace engine::ui {

// A named picture inside an atlas texture, in pixels of the atlas.
struct AtlasElement {
  std::string texture;  // asset path of the atlas picture
  glm::vec2 pixelMin{0.0f}, pixelSize{0.0f};
  glm::vec2 atlasSize{1.0f};
  glm::vec2 uvMin() const { return pixelMin / atlasSize; }
  glm::vec2 uvMax() const { return (pixelMin + pixelSize) / atlasSize; }
};

// Atlases by name ("Atlases/MainAtlas"): a JSON descriptor
// {"texture": "...png asset path", "width": W, "height": H,
//  "elements": {"Name": {"x":..,"y":..,"w":..,"h":..}}} next to its picture.
// The resolution suffix is tried first ("Atlases/MainAtlas_Scale2").
class AtlasLibrary {
 public:
  AtlasLibrary(Assets& assets, Log& log) : _assets(assets), _log(log) {}
  bool Load(const std::string& name, const std::string& suffix);
  void Unload(const std::string& name);
  bool IsLoaded(const std::string& name) const { return _atlases.count(name) > 0; }
  // Looks in every loaded atlas; the element may be asked with or without the suffix.
  std::optional<AtlasElement> Find(const std::string& element) const;
  const std::string& suffix() const { return _suffix; }

 private:
  Assets& _assets;
  Log& _log;
  std::string _suffix;
  std::map<std::string, std::map<std::string, AtlasElement>> _atlases;
};

}  // namespace engine::ui
