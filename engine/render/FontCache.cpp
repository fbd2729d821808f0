#include "engine/render/FontCache.h"

#include "engine/Engine.h"
#include "engine/render/TextureCache.h"

namespace engine {

FontCache::FontCache(Engine& engine) : _engine(engine), _library(engine.assets, engine.log) {}

const FontCache::Entry& FontCache::Get(const std::string& name) {
  if (auto it = _entries.find(name); it != _entries.end()) return it->second;
  Entry entry;
  entry.font = _library.Get(name);
  if (entry.font) {
    std::string atlas = entry.font->image();
    if (auto dot = atlas.rfind(".png"); dot != std::string::npos && dot + 4 == atlas.size()) atlas.resize(dot);
    entry.atlas = _engine.System<TextureCache>().Load(atlas);
    entry.atlas->wrap = TextureWrap::Clamp;
    entry.atlas->filter = TextureFilter::Bilinear;
    // The glyph shapes come from the distance field, and then nothing else of the atlas is read.
    entry.distanceSpread = entry.font->distanceSpread();
    if (entry.distanceSpread > 0.0f) entry.atlas->channels = TextureChannels::AlphaOnly;
  }
  return _entries[name] = entry;
}

}  // namespace engine
