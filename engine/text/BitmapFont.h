#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <nlohmann/json_fwd.hpp>

namespace engine {

class Assets;
class Log;

// A bitmap font made by the asset generator: "FontAtlases/<name>.json" describes
// the glyphs packed into "FontAtlases/<name>.png" (fill in red, outline in green,
// a distance field in alpha). Units are the atlas's pixels.
class BitmapFont {
 public:
  struct Glyph {
    float x = 0, y = 0, w = 0, h = 0;  // rectangle in the atlas, y down from the top
    float bearingX = 0, bearingY = 0;  // from the pen to the glyph's top-left, y up
    float advance = 0;
  };
  // One glyph of laid-out text, in font pixels with y up and the first line's
  // baseline at y = 0.
  struct Placed {
    glm::vec2 min, max;
    glm::vec2 uvMin, uvMax;  // v down from the top of the atlas
  };

  // The font's own colours for a label colour the caller asks for (the
  // descriptor's "palette": authored colour -> fill and outline shown).
  struct Recolour {
    glm::vec4 authored, fill, outline;
  };

  static std::shared_ptr<BitmapFont> Load(Assets& assets, Log& log, const std::string& name);

  const std::string& name() const { return _name; }
  const std::string& image() const { return _image; }  // asset path of the atlas picture
  float size() const { return _size; }
  float lineHeight() const { return _lineHeight; }
  float ascent() const { return _ascent; }
  float descent() const { return _descent; }
  float resourceScale() const { return _resourceScale; }
  // How far the distance field reaches beyond a glyph's edge, in atlas pixels.
  float distanceSpread() const { return _distanceSpread; }
  bool Has(uint32_t codepoint) const { return _glyphs.count(codepoint) > 0; }
  const Glyph* Find(uint32_t codepoint) const;

  // Lays out UTF-8 text; lines split at '\n' and are aligned by `align`
  // (0 left, 0.5 centre, 1 right) within the widest line. `bounds` gets the
  // block's size: width of the widest line, height of all lines.
  std::vector<Placed> Layout(const std::string& utf8, float align, glm::vec2& bounds) const;
  glm::vec2 Measure(const std::string& utf8) const;
  // The palette entry for an authored colour, or null when the font shows it as given.
  const Recolour* RecolourFor(const glm::vec4& authored) const;
  const std::vector<Recolour>& palette() const { return _palette; }

  static std::vector<uint32_t> DecodeUtf8(const std::string& text);

 private:
  // Throws MalformedAsset on a field of the wrong kind.
  static void ReadDescriptor(const nlohmann::json& doc, const std::string& path, BitmapFont& font);
  float Kerning(uint32_t left, uint32_t right) const;
  std::string _name, _image;
  float _size = 0, _lineHeight = 0, _ascent = 0, _descent = 0, _resourceScale = 1, _distanceSpread = 0;
  glm::vec2 _atlasSize{1.0f};
  std::map<uint32_t, Glyph> _glyphs;
  std::map<uint64_t, float> _kerning;
  std::vector<Recolour> _palette;
};

// Fonts by name, loaded once per engine.
class FontLibrary {
 public:
  FontLibrary(Assets& assets, Log& log) : _assets(assets), _log(log) {}
  std::shared_ptr<BitmapFont> Get(const std::string& name);

 private:
  Assets& _assets;
  Log& _log;
  std::map<std::string, std::shared_ptr<BitmapFont>> _fonts;
};

}  // namespace engine
