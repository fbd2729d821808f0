#pragma once
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

namespace engine::ui {

// What the 2D stage shows this frame, as textured quads in stage points
// (origin at the screen centre, y up), back to front. A list holds for the
// frame it was made in: its picture names belong to the nodes that drew it.
struct Quad {
  std::string_view texture;  // asset path of the picture ("" draws plain colour)
  glm::vec2 corners[4];  // bottom-left, bottom-right, top-right, top-left
  glm::vec2 uvMin{0.0f}, uvMax{1.0f};  // texture rectangle, v down from the top
  glm::vec4 colour{1.0f};
  // Text quads read the font's fill, outline and distance channels.
  bool text = false;
  glm::vec4 outline{0.0f};
};

struct DrawList {
  std::vector<Quad> quads;
  void Clear() { quads.clear(); }
};

}  // namespace engine::ui
