/*
 * Builds plain-colour shapes from four-cornered pieces held in the node's local points. The Add
 * methods append pieces, and later ones draw over earlier ones. The content size and centre are
 * measured from the corners on each call, and Draw maps those corners to the stage and applies the
 * node's alpha.
 */
#include "engine/ui/Shapes.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <glm/geometric.hpp>

namespace engine::ui {

void Shapes::AddRect(glm::vec2 low, glm::vec2 high, glm::vec4 colour) {
  _pieces.push_back({{low, {high.x, low.y}, high, {low.x, high.y}}, colour});
}

void Shapes::AddOutline(glm::vec2 low, glm::vec2 high, float thickness, glm::vec4 colour) {
  // Capped at half the shorter side so opposite bars never cross: a 10 by 4 box with thickness 3
  // gets bars of 2.
  const float t = std::min({thickness, 0.5f * (high.x - low.x), 0.5f * (high.y - low.y)});
  AddRect(low, {high.x, low.y + t}, colour);
  AddRect({low.x, high.y - t}, high, colour);
  AddRect({low.x, low.y + t}, {low.x + t, high.y - t}, colour);
  AddRect({high.x - t, low.y + t}, {high.x, high.y - t}, colour);
}

void Shapes::AddLine(glm::vec2 from, glm::vec2 to, float thickness, glm::vec4 colour) {
  const glm::vec2 d = to - from;
  const float length = glm::length(d);
  // A line of no length has no direction, and the division below would fail.
  if (length <= 0.0f) return;
  const glm::vec2 along = d / length * (0.5f * thickness);
  const glm::vec2 across{-along.y, along.x};
  // Both ends reach out by half the thickness: (0, 0) to (10, 0) at thickness 2 covers x from -1
  // to 11.
  const glm::vec2 a = from - along, b = to + along;
  _pieces.push_back({{a - across, b - across, b + across, a + across}, colour});
}

void Shapes::AddDisc(glm::vec2 centre, float radius, glm::vec4 colour, int segments) {
  // A fan of quads from the centre, each spanning two of the rim's sides.
  const auto rim = [&](int i) {
    const float a = 6.2831853f * float(i) / float(segments);
    return centre + radius * glm::vec2(std::cos(a), std::sin(a));
  };
  // Needs an even segment count: 8 gives four quads that close the circle, while 5 makes the last
  // quad overlap the first.
  for (int i = 0; i < segments; i += 2) _pieces.push_back({{centre, rim(i), rim(i + 1), rim(i + 2)}, colour});
}

Shapes::Box Shapes::Bounds() const {
  // Without this an empty node would report the float extremes as its box.
  if (_pieces.empty()) return {};
  Box box{glm::vec2(std::numeric_limits<float>::max()), glm::vec2(std::numeric_limits<float>::lowest())};
  for (const auto& p : _pieces)
    for (const auto& c : p.corners) {
      box.low = glm::min(box.low, c);
      box.high = glm::max(box.high, c);
    }
  return box;
}

glm::vec2 Shapes::contentSize() const {
  const Box box = Bounds();
  return box.high - box.low;
}

glm::vec2 Shapes::contentCentre() const {
  const Box box = Bounds();
  return 0.5f * (box.low + box.high);
}

void Shapes::Draw(DrawList& list) const {
  const float alpha = worldAlpha();
  for (const auto& p : _pieces) {
    Quad q;
    q.texture = "";
    for (int i = 0; i < 4; ++i) q.corners[i] = LocalToStage(p.corners[i]);
    q.colour = p.colour;
    q.colour.a *= alpha;
    list.quads.push_back(q);
  }
}

}  // namespace engine::ui
