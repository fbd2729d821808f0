/*
 * Checks that a page's visible buttons and texts stay on the screen and clear of one another.
 * Collect walks the node tree and turns what it finds into boxes in stage points, and ExpectTidy
 * then holds each box against the stage's edges and against the other boxes. Sharing one
 * coordinate space is what lets nodes from different parents be compared.
 */
#include "menus/PageTidy.h"

#include <gtest/gtest.h>

#include <glm/common.hpp>

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Stage.h"
#include "game/menus/MenuMain.h"

namespace menu_test {

bool Inside(const Box& inner, const Box& outer) {
  return inner.low.x >= outer.low.x && inner.high.x <= outer.high.x && inner.low.y >= outer.low.y &&
         inner.high.y <= outer.high.y;
}

Box BoxOf(const engine::ui::Node& n, const std::string& what) {
  const glm::vec2 c = n.contentCentre(), s = 0.5f * n.contentSize();
  const glm::vec2 a = n.LocalToStage(c - s), b = n.LocalToStage(c + s);
  // The mapped corners may have swapped sides if a parent mirrors the node, so low and high are
  // sorted out again per axis.
  return {what, glm::min(a, b), glm::max(a, b)};
}

bool Overlap(const Box& a, const Box& b) {
  constexpr float kSlack = 0.5f;  // points: boxes that only touch are fine
  // Boxes must overlap by more than half a point on both axes. If a ends at x = 10, a b starting
  // at 9.6 passes (10.1 is not below 10), while one starting at 9.4 counts.
  return a.low.x + kSlack < b.high.x && b.low.x + kSlack < a.high.x && a.low.y + kSlack < b.high.y &&
         b.low.y + kSlack < a.high.y;
}

// A hidden or fully transparent node drops its whole subtree. The walk also stops at a button,
// since its own caption lies on it and would be reported as an overlap.
void Collect(const engine::ui::Node& n, std::vector<Box>& out) {
  if (!n.visible || n.alpha <= 0.0f) return;
  if (const auto* b = dynamic_cast<const engine::ui::Button*>(&n)) {
    out.push_back(BoxOf(*b, "button " + b->name));
    // A panel that answers a tap anywhere on it (the help panel) carries text.
    out.back().panel = b->name == "BackgroundPanel";
    return;
  }
  if (const auto* l = dynamic_cast<const engine::ui::Label*>(&n); l && !l->text().empty())
    out.push_back(BoxOf(*l, "label \"" + l->text() + "\""));
  for (const auto& child : n.children()) Collect(*child, out);
}

void ExpectTidy(const Pindrake::MenuMain& root, const engine::ui::Node& shown, const std::string& what) {
  SCOPED_TRACE(what);
  std::vector<Box> boxes;
  Collect(shown, boxes);
  const auto& stage = root.stage();
  const glm::vec2 half{0.5f * stage.widthPoints(), 0.5f * stage.heightPoints()};
  for (const Box& b : boxes) {
    EXPECT_TRUE(b.low.x >= -half.x - 1e-3f && b.low.y >= -half.y - 1e-3f && b.high.x <= half.x + 1e-3f &&
                b.high.y <= half.y + 1e-3f)
        << b.what << " leaves the screen";
  }
  for (size_t i = 0; i < boxes.size(); ++i)
    for (size_t j = i + 1; j < boxes.size(); ++j)
      if (!(boxes[i].panel && Inside(boxes[j], boxes[i])) && !(boxes[j].panel && Inside(boxes[i], boxes[j]))) {
        EXPECT_FALSE(Overlap(boxes[i], boxes[j])) << boxes[i].what << " and " << boxes[j].what << " overlap";
      }
}

}  // namespace menu_test
