#pragma once
// Plain-colour shapes made of quads: filled rectangles, outlines and line
// segments, in the node's own points, so charts stay sharp at any size.
#include <vector>

#include "engine/ui/Node.h"

namespace engine::ui {

class Shapes : public Node {
 public:
  void AddRect(glm::vec2 low, glm::vec2 high, glm::vec4 colour);
  // The rectangle's border, `thickness` points wide, inside it.
  void AddOutline(glm::vec2 low, glm::vec2 high, float thickness, glm::vec4 colour);
  // A segment with square ends, so the segments of a polyline meet without gaps.
  void AddLine(glm::vec2 from, glm::vec2 to, float thickness, glm::vec4 colour);
  // A disc of `segments` sides (an even number).
  void AddDisc(glm::vec2 centre, float radius, glm::vec4 colour, int segments = 32);
  void Clear() { _pieces.clear(); }
  size_t pieceCount() const { return _pieces.size(); }

  // The box around every shape.
  glm::vec2 contentSize() const override;
  glm::vec2 contentCentre() const override;
  void Draw(DrawList& list) const override;

 private:
  struct Box {
    glm::vec2 low{0.0f}, high{0.0f};
  };
  Box Bounds() const;
  struct Piece {
    glm::vec2 corners[4];  // bottom-left, bottom-right, top-right, top-left
    glm::vec4 colour;
  };
  std::vector<Piece> _pieces;
};

}  // namespace engine::ui
