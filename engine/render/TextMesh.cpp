/*
 * Turns a string into a mesh of textured quads, two triangles per glyph. Before Awake the setters
 * only store their values; afterwards a layout change goes through Changed to Rebuild, which
 * remakes the whole mesh, while a colour change rewrites vertex colours in place. SetFont supplies
 * the font for the layout and the atlas for the material.
 */
#include "engine/render/TextMesh.h"

#include "engine/Engine.h"
#include "engine/render/FontCache.h"
#include "engine/render/MeshRenderer.h"
#include "engine/text/BitmapFont.h"

namespace engine {

TextMesh::TextMesh(std::string font, std::string text) : _fontName(std::move(font)), _text(std::move(text)) {
  _mesh->name = "Text";
}

void TextMesh::Awake() {
  auto* renderer = GetComponent<MeshRenderer>();
  if (!renderer) renderer = gameObject().AddComponent<MeshRenderer>();
  _material = std::make_shared<Material>(Shader::Text());
  _material->name = "Text";
  renderer->mesh = _mesh;
  renderer->sharedMaterial = _material;
  SetFont(_fontName);
}

void TextMesh::SetText(const std::string& text) {
  if (text == _text) return;
  _text = text;
  Changed();
}

void TextMesh::SetAnchor(TextAnchor anchor) {
  _anchor = anchor;
  Changed();
}

void TextMesh::SetAlignment(TextAlignment alignment) {
  _alignment = alignment;
  Changed();
}

void TextMesh::SetCharacterSize(float size) {
  _characterSize = size;
  Changed();
}

void TextMesh::SetFontSize(float size) {
  _fontSize = size;
  Changed();
}

void TextMesh::SetColor(const glm::vec4& colour) {
  if (colour == _color) return;
  _color = colour;
  if (!awakeCalled()) return;
  // The layout stands: only the text's own quads (after any shadow's) change colour.
  const size_t first = _shadow ? size_t(_glyphs) * 4 : 0;
  // With three glyphs and a shadow, the first 12 of 24 colours are the shadow's and are skipped.
  for (size_t i = first; i < _mesh->colours.size(); ++i) _mesh->colours[i] = colour;
  _mesh->MarkChanged();
}

void TextMesh::SetOutline(const glm::vec4& colour, float width) {
  _outlineColor = colour;
  _outlineWidth = std::max(width, 0.0f);
  Changed();
}

void TextMesh::SetShadow(bool on, const glm::vec4& colour, glm::vec2 offset) {
  _shadow = on;
  _shadowColor = colour;
  _shadowOffset = offset;
  Changed();
}

void TextMesh::SetFont(const std::string& name) {
  _fontName = name;
  // The material is created in Awake, so until then only the name is kept.
  if (!awakeCalled()) return;
  const auto& entry = engine().System<FontCache>().Get(name);
  _font = entry.font;
  _material->mainTexture = entry.atlas;
  _material->SetFloat("_DistanceSpread", entry.distanceSpread);
  Rebuild();
}

float TextMesh::scale() const {
  // A font of size 32 with _fontSize 64 gives em 2, so 0.2 units per font pixel at character size
  // 1. Without a font, or with a size of zero, em stays 1.
  const float em = _font && _fontSize > 0.0f && _font->size() > 0.0f ? _fontSize / _font->size() : 1.0f;
  return _characterSize * 0.1f * em;
}

void TextMesh::Changed() {
  if (awakeCalled()) Rebuild();
}

void TextMesh::Rebuild() {
  _mesh->Clear();
  _glyphs = 0;
  _block = {};
  if (!_font) return;
  _material->SetVector("_OutlineColor", _outlineColor);
  _material->SetFloat("_OutlineWidth", _outlineWidth);

  const float align = _alignment == TextAlignment::Left ? 0.0f : _alignment == TextAlignment::Center ? 0.5f : 1.0f;
  glm::vec2 size;
  const auto placed = _font->Layout(_text, align, size);
  // The block in font pixels: the first line's top down past the last line.
  const float top = _font->ascent(), bottom = _font->ascent() - size.y;
  // Relies on TextAnchor listing its values row by row, three to a row: MiddleRight is 5, so
  // column 2, row 1.
  const int column = int(_anchor) % 3, row = int(_anchor) / 3;
  // With ascent 20 and height 50, top is 20 and bottom -30, so y moves by -20 for upper, 5 for
  // middle and 30 for lower anchors.
  const glm::vec2 shift(-size.x * 0.5f * float(column), row == 0 ? -top : row == 1 ? -(top + bottom) * 0.5f : -bottom);
  const float s = scale();
  _block.min = glm::vec3((glm::vec2(0.0f, bottom) + shift) * s, 0.0f);
  _block.max = glm::vec3((glm::vec2(size.x, top) + shift) * s, 0.0f);

  auto addQuads = [&](glm::vec2 offset, const glm::vec4& colour, float shadowFlag) {
    for (const auto& g : placed) {
      const uint32_t base = uint32_t(_mesh->positions.size());
      const glm::vec2 lo = (g.min + shift + offset) * s, hi = (g.max + shift + offset) * s;
      _mesh->positions.insert(_mesh->positions.end(), {{lo.x, lo.y, 0}, {hi.x, lo.y, 0}, {hi.x, hi.y, 0}, {lo.x, hi.y, 0}});
      // Atlas v runs down from the top; textures here start at the bottom row.
      const float v0 = 1.0f - g.uvMax.y, v1 = 1.0f - g.uvMin.y;
      _mesh->uvs.insert(_mesh->uvs.end(), {{g.uvMin.x, v0}, {g.uvMax.x, v0}, {g.uvMax.x, v1}, {g.uvMin.x, v1}});
      for (int k = 0; k < 4; ++k) {
        _mesh->colours.push_back(colour);
        // Text gets normal (0, 0, -1) and shadow (1, 0, 0); the text shader tells them apart by x.
        _mesh->normals.emplace_back(shadowFlag, 0.0f, -1.0f + shadowFlag);
      }
      // This winding makes the triangles face -z, towards a camera looking along +z.
      for (uint32_t i : {0u, 2u, 1u, 0u, 3u, 2u}) _mesh->indices.push_back(base + i);
    }
  };
  // The shadow goes first so the text draws over it.
  if (_shadow) addQuads(_shadowOffset, _shadowColor, 1.0f);
  addQuads({0.0f, 0.0f}, _color, 0.0f);
  // Counts glyphs once, shadow or not; SetColor relies on that to find where the text's quads
  // begin.
  _glyphs = int(placed.size());
  _mesh->MarkChanged();
}

}  // namespace engine
