/*
 * Draws a block of text as one quad per placed glyph. LaidOut caches the font's layout in font
 * pixels; contentSize and Draw both use it and divide by the resource scale to get points. Without
 * a font the size is zero and nothing is drawn.
 */
#include "engine/ui/Label.h"

#include "engine/ui/Sprite.h"

namespace engine::ui {

Label::Label(std::shared_ptr<BitmapFont> font, std::string text) : _font(std::move(font)), _text(std::move(text)) {}

glm::vec2 Label::contentSize() const {
  if (!_font) return {0.0f, 0.0f};
  return LaidOut().bounds / _font->resourceScale();
}

// With anchor (0, 1) and a size of 100 by 20 the centre is (50, -10), right and below the origin.
glm::vec2 Label::contentCentre() const { return (glm::vec2(0.5f) - anchor) * contentSize(); }

// Callers must check the font first. The done flag forces the first layout even if text and
// alignment equal the cache's defaults.
const Label::Layout& Label::LaidOut() const {
  if (!_layout.done || _layout.alignment != alignment || _layout.text != _text) {
    _layout.glyphs = _font->Layout(_text, alignment, _layout.bounds);
    _layout.text = _text;
    _layout.alignment = alignment;
    _layout.done = true;
  }
  return _layout;
}

void Label::Draw(DrawList& list) const {
  if (!_font || _text.empty()) return;
  const Layout& laid = LaidOut();
  const glm::vec2& bounds = laid.bounds;
  const auto& glyphs = laid.glyphs;
  const float toPoints = 1.0f / _font->resourceScale();
  const glm::vec2 size = bounds * toPoints;
  // Block's top-left relative to the origin; the first baseline sits one ascent below it.
  const glm::vec2 topLeft = -anchor * size + glm::vec2(0.0f, size.y);
  const glm::vec2 pen = topLeft - glm::vec2(0.0f, _font->ascent() * toPoints);
  // The font may show its own colours for the one asked for (opacity stays the label's).
  glm::vec4 fill = colour, outline = outlineColour;
  if (const auto* recolour = _font->RecolourFor(colour)) {
    fill = recolour->fill;
    outline = recolour->outline;
  }
  for (auto& g : glyphs) {
    const glm::vec2 min = pen + g.min * toPoints, max = pen + g.max * toPoints;
    AppendQuad(*this, list, _font->image(), (min + max) * 0.5f, max - min, g.uvMin, g.uvMax, fill);
    list.quads.back().text = true;
    list.quads.back().outline = outline;
    // The outline is not passed to AppendQuad, so the inherited opacity is applied to it here.
    list.quads.back().outline.a *= worldAlpha();
  }
}

}  // namespace engine::ui
