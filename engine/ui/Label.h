#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/text/BitmapFont.h"
#include "engine/ui/Node.h"

namespace engine::ui {

// Text in a bitmap font. `anchor` places the text block around the node's
// origin: (0.5, 0.5) centres it, (0, 1) hangs it from its top-left corner.
class Label : public Node {
 public:
  Label(std::shared_ptr<BitmapFont> font, std::string text);

  void SetText(std::string text) { _text = std::move(text); }
  const std::string& text() const { return _text; }
  const std::shared_ptr<BitmapFont>& font() const { return _font; }
  glm::vec2 anchor{0.5f, 0.5f};
  float alignment = 0.5f;  // lines within the block: 0 left, 0.5 centre, 1 right
  glm::vec4 colour{1.0f};
  glm::vec4 outlineColour{0.0f, 0.0f, 0.0f, 0.0f};  // transparent: no outline
  // The label's own size in points at scale 1 (font pixels / resource scale).
  glm::vec2 contentSize() const override;
  glm::vec2 contentCentre() const override;
  void Draw(DrawList& list) const override;

 private:
  // The glyphs laid out for `text` at `alignment`, kept until either changes.
  struct Layout {
    std::string text;
    float alignment = 0.0f;
    bool done = false;
    glm::vec2 bounds{0.0f};
    std::vector<BitmapFont::Placed> glyphs;
  };
  const Layout& LaidOut() const;

  std::shared_ptr<BitmapFont> _font;
  std::string _text;
  mutable Layout _layout;
};

}  // namespace engine::ui
