#pragma once
#include <string>

#include "engine/ui/Atlas.h"
#include "engine/ui/Node.h"

namespace engine::ui {

// A picture from an atlas element, drawn at its pixel size divided by the
// resource scale, centred on the node's origin unless anchored otherwise.
class Sprite : public Node {
 public:
  Sprite() = default;
  Sprite(const AtlasElement& element, float resourceScale);

  void SetElement(const AtlasElement& element, float resourceScale);
  const AtlasElement& element() const { return _element; }
  // 0..1 within the sprite: (0.5, 0.5) is the centre, (0, 0) the bottom left.
  glm::vec2 anchor{0.5f, 0.5f};
  glm::vec4 colour{1.0f};
  // Size in points; set to stretch the picture (e.g. a panel).
  glm::vec2 size{0.0f};

  glm::vec2 contentSize() const override { return size; }
  glm::vec2 contentCentre() const override { return (glm::vec2(0.5f) - anchor) * size; }
  void Draw(DrawList& list) const override;

 private:
  AtlasElement _element;
};

// Appends a quad covering `size` points around `centre` in `node`'s space.
void AppendQuad(const Node& node, DrawList& list, const std::string& texture, glm::vec2 centre, glm::vec2 size,
                glm::vec2 uvMin, glm::vec2 uvMax, glm::vec4 colour);

}  // namespace engine::ui
