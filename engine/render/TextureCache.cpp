/*
 * Turns asset paths into shared textures. A miss is resolved, read and decoded, and a failure at
 * any of these steps ends in the fallback colour. That fallback is cached too, so a bad path is
 * not tried again while its entry stays.
 */
#include "engine/render/TextureCache.h"

#include <fstream>
#include <iterator>

#include "engine/BoundedFile.h"
#include "engine/Engine.h"

namespace engine {

std::shared_ptr<Texture> TextureCache::Load(std::string_view path) {
  if (auto it = _textures.find(path); it != _textures.end()) return it->second;
  const std::string assetPath(path);
  std::shared_ptr<Texture> texture;
  const auto file = _engine.assets.Resolve(assetPath, {".png", ".jpg"});
  if (!file) {
    _engine.log.Error("Texture \"" + assetPath + "\" not found");
  } else {
    std::string error;
    if (auto read = ReadBoundedFile(*file, kBinaryAssetCap, error))
      texture = Texture::Decode(std::vector<unsigned char>(read->begin(), read->end()), error);
    if (!texture) _engine.log.Error("Texture \"" + assetPath + "\" (" + file->string() + ") cannot be read: " + error);
  }
  if (!texture) texture = Texture::Solid(kMissingColour);
  texture->name = assetPath;
  // Decoding checked only the header, so broken pixel data is found later and needs this log.
  texture->brokenReport = &_engine.log;
  _textures[assetPath] = texture;
  return texture;
}

int TextureCache::UnloadUnused() {
  int dropped = 0;
  for (auto it = _textures.begin(); it != _textures.end();) {
    if (it->second.use_count() == 1) {
      // Erasing yields the next entry, so only a kept one is stepped over.
      it = _textures.erase(it);
      ++dropped;
    } else {
      ++it;
    }
  }
  return dropped;
}

}  // namespace engine
