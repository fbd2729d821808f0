#pragma once
#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "engine/Component.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace engine {

class BitmapFont;
class MeshRenderer;

enum class TextAnchor { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };
enum class TextAlignment { Left, Center, Right };

// Text in the world from a bitmap font, drawn by a MeshRenderer on the same
// object (added when missing). Glyphs lie in the object's xy plane, readable
// from a camera looking along the object's +z. The anchor places the text
// block (line metrics, not ink) at the object's origin. One font pixel is
// 0.1 units at characterSize 1; a fontSize above 0 rescales the font's em to it.
class TextMesh : public Component {
 public:
  explicit TextMesh(std::string font = "Scoreboard", std::string text = {});

  void Awake() override;

  const std::string& text() const { return _text; }
  void SetText(const std::string& text);
  TextAnchor anchor() const { return _anchor; }
  void SetAnchor(TextAnchor anchor);
  TextAlignment alignment() const { return _alignment; }
  void SetAlignment(TextAlignment alignment);
  float characterSize() const { return _characterSize; }
  void SetCharacterSize(float size);
  float fontSize() const { return _fontSize; }
  void SetFontSize(float size);
  const glm::vec4& color() const { return _color; }
  void SetColor(const glm::vec4& colour);
  const std::string& fontName() const { return _fontName; }
  void SetFont(const std::string& name);
  // A ring of `width` font pixels round each glyph; width 0 turns it off.
  void SetOutline(const glm::vec4& colour, float width);
  // A copy of the text behind it, moved by `offset` font pixels (x right, y up).
  void SetShadow(bool on, const glm::vec4& colour = {0, 0, 0, 0.6f}, glm::vec2 offset = {2, -2});

  // The text block after anchoring, in local units (z = 0).
  const Bounds& blockBounds() const { return _block; }
  int glyphCount() const { return _glyphs; }
  const std::shared_ptr<Mesh>& mesh() const { return _mesh; }
  const std::shared_ptr<Material>& material() const { return _material; }
  bool hasFont() const { return _font != nullptr; }
  // Units per font pixel.
  float scale() const;

 private:
  void Changed();
  void Rebuild();

  std::string _fontName, _text;
  TextAnchor _anchor = TextAnchor::UpperLeft;
  TextAlignment _alignment = TextAlignment::Left;
  float _characterSize = 1.0f, _fontSize = 0.0f;
  glm::vec4 _color{1.0f};
  glm::vec4 _outlineColor{0, 0, 0, 1};
  float _outlineWidth = 0.0f;
  bool _shadow = false;
  glm::vec4 _shadowColor{0, 0, 0, 0.6f};
  glm::vec2 _shadowOffset{2, -2};

  std::shared_ptr<BitmapFont> _font;
  std::shared_ptr<Mesh> _mesh = std::make_shared<Mesh>();
  std::shared_ptr<Material> _material;
  Bounds _block;
  int _glyphs = 0;
};

}  // namespace engine
