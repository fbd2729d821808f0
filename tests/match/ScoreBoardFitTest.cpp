// The board's texts and the boxes of its face picture come from one layout:
// every mark, every total up to 300 and every frame number must stay inside
// its own box.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/TextMesh.h"
#include "game/match/ScoreBoardLayout.h"
#include "match/MatchFlowFixture.h"

using match_test::MatchFlow;
namespace Layout = Pindrake::ScoreBoardLayout;

namespace {

// Board x grows towards the left, so left is the larger number and shrinking a box lowers left and
// raises right. With a gap of 1, x 10..0 becomes 9..1.
Layout::Rect Inset(Layout::Rect r) {
  return {r.left - Layout::kGap, r.right + Layout::kGap, r.top - Layout::kGap, r.bottom + Layout::kGap};
}

// Shared edges count as inside. The comparisons rely on left >= right and top >= bottom.
bool Inside(const Layout::Rect& inner, const Layout::Rect& outer) {
  return inner.left <= outer.left && inner.right >= outer.right && inner.top <= outer.top &&
         inner.bottom >= outer.bottom;
}

std::string Describe(const Layout::Rect& r) {
  return "x " + std::to_string(r.left) + ".." + std::to_string(r.right) + " y " + std::to_string(r.top) + ".." +
         std::to_string(r.bottom);
}

// A text's block (line metrics, so every glyph's ink is inside) in board units from its panel.
Layout::Rect BlockOnBoard(const engine::GameObject& text, const glm::vec3& panel) {
  // The bounds are in the text's own space; the full matrix takes them to the world, with any
  // scale of the board in it, before the panel's position is taken off.
  const engine::Bounds& b = text.GetComponent<engine::TextMesh>()->blockBounds();
  const glm::mat4 m = text.localToWorldMatrix();
  // Starts inside out, so the first corner replaces all four sides.
  Layout::Rect r{-1e9f, 1e9f, -1e9f, 1e9f};
  // All four corners are tried because the matrix may turn or mirror the text: its smallest local
  // x can end up as the board's left, the largest x.
  for (float x : {b.min.x, b.max.x})
    for (float y : {b.min.y, b.max.y}) {
      const glm::vec3 p = glm::vec3(m * glm::vec4(x, y, 0.0f, 1.0f)) - panel;
      r = {std::max(r.left, p.x), std::min(r.right, p.x), std::max(r.top, p.y), std::min(r.bottom, p.y)};
    }
  return r;
}

// One named text, the box it must stay in, and the strings to try in it one after another.
struct Slot {
  std::string name;
  Layout::Rect box;
  std::vector<std::string> texts;
  bool centred = false;  // in the middle of its box, not at a ball's place in a frame
};

std::vector<Slot> Slots(int board) {
  const std::string p = std::to_string(board);
  const std::vector<std::string> marks = {"X", "/", "0", "1", "2", "3", "4", "5", "6", "7", "8", "9"};
  // Three, two and one digits, so the fit and the centring are tried at different widths.
  const std::vector<std::string> totals = {"300", "188", "20", "7"};
  std::vector<Slot> out;
  for (int f = 1; f <= 9; ++f) {
    const std::string frame = p + "Frame" + std::to_string(f);
    // The first ball's mark may lie anywhere in the cell less its gap, so it is not held to the
    // centre. The second ball has its own smaller box, used without Inset because the face test
    // already holds it within the inset cell.
    out.push_back({frame + "Ball1", Inset(Layout::FrameCell(f)), marks});
    out.push_back({frame + "Ball2", Layout::SecondBallBox(f), marks, true});
  }
  // The tenth frame's three balls are named Ball1 of frames 10, 11 and 12, each with its own box.
  for (int s = 10; s <= 12; ++s) out.push_back({p + "Frame" + std::to_string(s) + "Ball1", Layout::TenthBallBox(s), marks, true});
  for (int f = 1; f <= 10; ++f) out.push_back({p + "Frame" + std::to_string(f) + "Total", Inset(Layout::FrameCell(f)), totals, true});
  out.push_back({p + "PlayerName", Inset(Layout::NameBox()), {"1", "2", "3", "4"}, true});
  out.push_back({p + "FinalScore", Inset(Layout::FinalScoreBox()), totals, true});
  for (int f = 1; f <= 10; ++f)
    out.push_back({p + "Frame" + std::to_string(f) + "Number", Layout::FrameNumberBox(f), {std::to_string(f)}, true});
  return out;
}

}  // namespace

TEST(ScoreBoardFit, TheBoxesOfTheFaceDoNotOverlapAndStayOnIt) {
  // The ball boxes stay out of this list: they lie within frame cells by design and would count as
  // overlaps. They are checked separately at the end.
  std::vector<Layout::Rect> boxes = {Layout::NameBox(), Layout::FinalScoreBox()};
  for (int f = 1; f <= 10; ++f) boxes.push_back(Layout::FrameCell(f));
  for (int f = 1; f <= 10; ++f) boxes.push_back(Layout::FrameNumberBox(f));
  const Layout::Rect face = Layout::Face();
  for (size_t a = 0; a < boxes.size(); ++a) {
    EXPECT_TRUE(Inside(boxes[a], face)) << Describe(boxes[a]);
    for (size_t b = a + 1; b < boxes.size(); ++b) {
      // Touching edges count as apart. As left is the larger x, boxes at 10..4 and 4..-2 pass
      // because the first one's right, 4, is not below the second's left, 4.
      const bool apart = boxes[a].right >= boxes[b].left || boxes[b].right >= boxes[a].left ||
                         boxes[a].bottom >= boxes[b].top || boxes[b].bottom >= boxes[a].top;
      EXPECT_TRUE(apart) << Describe(boxes[a]) << " and " << Describe(boxes[b]);
    }
  }
  for (int f = 1; f <= 9; ++f) EXPECT_TRUE(Inside(Layout::SecondBallBox(f), Inset(Layout::FrameCell(f)))) << f;
  for (int s = 10; s <= 12; ++s) EXPECT_TRUE(Inside(Layout::TenthBallBox(s), Inset(Layout::FrameCell(10)))) << s;
}

TEST(ScoreBoardFit, EveryMarkAndEveryTotalUpTo300SitsInsideItsBoxOnEveryBoard) {
  MatchFlow m(4);
  for (int board = 1; board <= 4; ++board) {
    const glm::vec3 panel = m.t->Find("ScorePanel" + std::to_string(board))->position();
    for (const Slot& slot : Slots(board)) {
      auto* o = m.t->Find(slot.name);
      ASSERT_NE(o, nullptr) << slot.name;
      auto* mesh = o->GetComponent<engine::TextMesh>();
      ASSERT_TRUE(mesh && mesh->hasFont()) << slot.name;
      for (const std::string& text : slot.texts) {
        // The block is measured straight after the text is set, with no frame between, so no scene
        // update can put another text in its place.
        mesh->SetText(text);
        const Layout::Rect block = BlockOnBoard(*o, panel);
        // An empty or collapsed block could pass the box check below, so the text must first have
        // some width.
        EXPECT_GT(block.Width(), 2.0f) << slot.name << " shows " << text;
        EXPECT_TRUE(Inside(block, slot.box))
            << slot.name << " \"" << text << "\" " << Describe(block) << " outside " << Describe(slot.box);
        // Centring is checked across the box only, to within half a unit; height is covered by the
        // box check alone.
        if (slot.centred) {
          EXPECT_LT(std::abs(block.CentreX() - slot.box.CentreX()), 0.5f) << slot.name << " \"" << text << "\"";
        }
      }
    }
  }
}
