/*
 * Reads a font descriptor from JSON and turns UTF-8 text into positioned glyph rectangles.
 * FontLibrary::Get keeps loaded fonts by name and calls BitmapFont::Load, which hands the document
 * to ReadDescriptor and turns a MalformedAsset into a logged error and a null font. Layout decodes
 * the text, splits and measures its lines, then places the glyphs using the tables filled at load
 * time; Measure is a Layout whose glyphs are thrown away.
 */
#include "engine/text/BitmapFont.h"

#include <algorithm>

#include <glm/common.hpp>
#include <nlohmann/json.hpp>

#include "engine/Assets.h"
#include "engine/JsonFields.h"
#include "engine/Log.h"

namespace engine {

std::vector<uint32_t> BitmapFont::DecodeUtf8(const std::string& text) {
  std::vector<uint32_t> out;
  size_t i = 0;
  while (i < text.size()) {
    const auto c = static_cast<unsigned char>(text[i]);
    // The lead byte's top bits tell how many continuation bytes follow; -1 marks a byte that
    // cannot start a character.
    const int extra = c < 0x80 ? 0 : (c >> 5) == 0x6 ? 1 : (c >> 4) == 0xe ? 2 : (c >> 3) == 0x1e ? 3 : -1;
    bool ok = extra >= 0 && i + size_t(extra) < text.size();
    // Keeps the lead byte's payload, to which each continuation byte adds six bits: E2 82 AC gives
    // 2, then 0x82, then 0x20AC.
    uint32_t cp = extra <= 0 ? c : extra == 1 ? (c & 0x1fu) : extra == 2 ? (c & 0x0fu) : (c & 0x07u);
    for (int k = 1; ok && k <= extra; ++k) {
      const auto cc = static_cast<unsigned char>(text[i + size_t(k)]);
      ok = (cc & 0xc0) == 0x80;
      cp = (cp << 6) | (cc & 0x3fu);
    }
    // A broken sequence shows as one replacement mark and decoding goes on.
    out.push_back(ok ? cp : 0xfffdu);
    // A broken sequence skips just its first byte, so E2 followed by "A" yields the replacement
    // mark and then still the "A".
    i += ok ? size_t(extra) + 1 : 1;
  }
  return out;
}

void BitmapFont::ReadDescriptor(const nlohmann::json& doc, const std::string& path, BitmapFont& font) {
  using namespace JsonFields;
  const std::string image = Text(doc, "image", "");
  const auto slash = path.rfind('/');
  // A given image name is relative to the descriptor's folder; without a slash in the path,
  // rfind's npos plus one wraps to 0 and the folder is empty.
  font._image = image.empty() ? path + ".png" : path.substr(0, slash + 1) + image;
  font._size = Number(doc, "size", 32.0f);
  // Missing metrics derive from the size, which must therefore be read first: size 32 gives line
  // height 38.4, ascent 25.6 and descent 6.4.
  font._lineHeight = Number(doc, "lineHeight", font._size * 1.2f);
  font._ascent = Number(doc, "ascent", font._size * 0.8f);
  font._descent = Number(doc, "descent", font._size * 0.2f);
  // Must be positive because Label divides by it, as Layout does by the atlas size below.
  font._resourceScale = PositiveNumber(doc, "resourceScale", 1.0f);
  font._distanceSpread = Number(doc, "distanceSpread", 0.0f);
  font._atlasSize = {PositiveNumber(doc, "atlasWidth", 1.0f), PositiveNumber(doc, "atlasHeight", 1.0f)};
  // Indexing a const document needs the key to exist; Load has checked that.
  const auto& glyphs = doc["glyphs"];
  if (!glyphs.is_array()) throw MalformedAsset("glyphs is not a list");
  for (const auto& entry : glyphs) {
    const auto& g = Object(entry, "a glyph");
    const auto id = g.find("id");
    if (id == g.end()) throw MalformedAsset("a glyph has no id");
    font._glyphs[Codepoint(*id, "a glyph id")] =
        Glyph{Number(g, "x", 0.0f),        Number(g, "y", 0.0f),        Number(g, "w", 0.0f), Number(g, "h", 0.0f),
              Number(g, "bearingX", 0.0f), Number(g, "bearingY", 0.0f), Number(g, "advance", 0.0f)};
  }
  if (const auto* kerning = OptionalArray(doc, "kerning"))
    for (const auto& k : *kerning) {
      if (!k.is_array() || k.size() != 3) throw MalformedAsset("a kerning entry is not [left, right, amount]");
      // The left codepoint fills the high 32 bits, just as Kerning builds its key: 65 then 86
      // gives 0x4100000056. The cast comes before the shift, which a 32-bit value could not take.
      const uint64_t pair = (uint64_t(Codepoint(k[0], "a kerning pair")) << 32) | Codepoint(k[1], "a kerning pair");
      font._kerning[pair] = Number(k[2], "a kerning amount");
    }
  if (const auto* palette = OptionalArray(doc, "palette"))
    for (const auto& entry : *palette) {
      const auto& fields = Object(entry, "a palette entry");
      auto colour = [&fields](const char* key) {
        const auto it = fields.find(key);
        if (it == fields.end() || !it->is_array() || it->size() != 4)
          throw MalformedAsset(std::string("palette ") + key + " is not four numbers");
        const auto& c = *it;
        return glm::vec4(Number(c[0], key), Number(c[1], key), Number(c[2], key), Number(c[3], key));
      };
      font._palette.push_back({colour("authored"), colour("fill"), colour("outline")});
    }
}

// Accepts the name with or without the folder prefix. Null means missing or malformed, and a
// partly read font is never returned.
std::shared_ptr<BitmapFont> BitmapFont::Load(Assets& assets, Log& log, const std::string& name) {
  const std::string path = name.rfind("FontAtlases/", 0) == 0 ? name : "FontAtlases/" + name;
  auto doc = assets.LoadJson(path);
  if (!doc || !doc->is_object() || !doc->contains("glyphs")) {
    log.Error("font " + name + " could not be loaded");
    return nullptr;
  }
  auto font = std::make_shared<BitmapFont>();
  font->_name = name;
  try {
    ReadDescriptor(*doc, path, *font);
  } catch (const MalformedAsset& fault) {
    log.Error("font " + name + " is malformed (" + Printable(fault.what()) + "); treated as missing");
    return nullptr;
  }
  return font;
}

const BitmapFont::Recolour* BitmapFont::RecolourFor(const glm::vec4& authored) const {
  // Half of one 8-bit colour step, so rounding does not prevent a match but a neighbouring step is
  // not taken for the same colour.
  constexpr float kSame = 0.5f / 255.0f;
  for (const Recolour& r : _palette) {
    const glm::vec4 d = glm::abs(r.authored - authored);
    if (d.r < kSame && d.g < kSame && d.b < kSame && d.a < kSame) return &r;
  }
  return nullptr;
}

const BitmapFont::Glyph* BitmapFont::Find(uint32_t codepoint) const {
  auto it = _glyphs.find(codepoint);
  return it == _glyphs.end() ? nullptr : &it->second;
}

float BitmapFont::Kerning(uint32_t left, uint32_t right) const {
  auto it = _kerning.find((uint64_t(left) << 32) | right);
  return it == _kerning.end() ? 0.0f : it->second;
}

std::vector<BitmapFont::Placed> BitmapFont::Layout(const std::string& utf8, float align, glm::vec2& bounds) const {
  const auto cps = DecodeUtf8(utf8);
  // Split into lines and measure each first, so lines can be aligned.
  std::vector<std::vector<uint32_t>> lines(1);
  for (uint32_t cp : cps) {
    // Empty text still has one line and a trailing newline adds an empty one, so both count in the
    // height.
    if (cp == '\n') lines.emplace_back(); else lines.back().push_back(cp);
  }
  std::vector<float> widths;
  for (auto& line : lines) {
    float pen = 0.0f;
    for (size_t i = 0; i < line.size(); ++i) {
      const Glyph* g = Find(line[i]);
      if (!g) g = Find('?');
      if (g) pen += g->advance;
      // Kerning goes by the codepoints of the text, even where '?' is drawn in place of a missing
      // glyph.
      if (i + 1 < line.size()) pen += Kerning(line[i], line[i + 1]);
    }
    widths.push_back(pen);
  }
  const float widest = widths.empty() ? 0.0f : *std::max_element(widths.begin(), widths.end());
  bounds = {widest, _lineHeight * float(lines.size())};

  std::vector<Placed> out;
  for (size_t l = 0; l < lines.size(); ++l) {
    // With a widest line of 100 and this one at 60, an align of 0.5 starts the pen at 20.
    float pen = (widest - widths[l]) * align;
    const float baseline = -_lineHeight * float(l);
    for (size_t i = 0; i < lines[l].size(); ++i) {
      const Glyph* g = Find(lines[l][i]);
      if (!g) g = Find('?');
      if (!g) continue;
      // A glyph without area, such as a space may be, gives no rectangle but still moves the pen.
      if (g->w > 0 && g->h > 0) {
        Placed p;
        // bearingY is the top edge above the baseline: 20 with a height of 24 spans -4 to 20 on
        // the first line.
        p.min = {pen + g->bearingX, baseline + g->bearingY - g->h};
        p.max = {pen + g->bearingX + g->w, baseline + g->bearingY};
        p.uvMin = glm::vec2(g->x, g->y) / _atlasSize;
        p.uvMax = glm::vec2(g->x + g->w, g->y + g->h) / _atlasSize;
        out.push_back(p);
      }
      pen += g->advance;
      if (i + 1 < lines[l].size()) pen += Kerning(lines[l][i], lines[l][i + 1]);
    }
  }
  return out;
}

glm::vec2 BitmapFont::Measure(const std::string& utf8) const {
  glm::vec2 bounds;
  // Alignment shifts lines only within the widest one, so any value gives the same bounds.
  Layout(utf8, 0.0f, bounds);
  return bounds;
}

std::shared_ptr<BitmapFont> FontLibrary::Get(const std::string& name) {
  if (auto it = _fonts.find(name); it != _fonts.end()) return it->second;
  auto font = BitmapFont::Load(_assets, _log, name);
  // Failures are not stored, so asking again tries the load again and logs again.
  if (font) _fonts[name] = font;
  return font;
}

}  // namespace engine
