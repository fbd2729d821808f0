/*
 * Checks text layout from two sides: the size a label reports, and the extent of the quads it
 * actually draws. Comparing the two catches an anchor, scale or position that changes one without
 * the other. The second test goes to the font itself for line height and UTF-8 decoding.
 */
#include <gtest/gtest.h>

#include "engine/text/BitmapFont.h"
#include "engine/ui/Label.h"
#include "engine/ui/Stage.h"
#include "support/TestEngine.h"

using namespace engine;
using namespace engine::ui;

namespace {
struct Box {
  // Starts inside out, so the first point added sets both corners. A label that draws no quads
  // leaves it that way.
  glm::vec2 min{1e9f}, max{-1e9f};
  void Add(glm::vec2 p) { min = glm::min(min, p); max = glm::max(max, p); }
};
Box InkOf(const Label& label) {
  DrawList list;
  label.Draw(list);
  Box b;
  for (auto& q : list.quads)
    for (auto& c : q.corners) b.Add(c);
  return b;
}
}  // namespace

TEST(UILabel, MeasuresAndAnchorsItsText) {
  testing_support::TestEngine t;
  FontLibrary fonts(t->assets, t->log);
  auto font = fonts.Get("Posterboy_Scale2");
  ASSERT_TRUE(font) << "generated font missing";
  Stage stage;
  auto* label = stage.Add<Label>(font, "Play again");
  const glm::vec2 size = label->contentSize();
  EXPECT_GT(size.x, size.y * 2.0f) << "a ten-letter line is wide";
  // Line height is in font pixels; dividing by the resource scale turns it into stage points.
  EXPECT_NEAR(size.y, font->lineHeight() / font->resourceScale(), 1e-3f);
  auto* longer = stage.Add<Label>(font, "Play again, please");
  EXPECT_GT(longer->contentSize().x, size.x);

  // Centred: the ink sits around the origin.
  Box centred = InkOf(*label);
  EXPECT_NEAR((centred.min.x + centred.max.x) * 0.5f, 0.0f, size.x * 0.05f);
  // Glyph cells carry a few pixels of distance-field margin beyond the advance.
  EXPECT_LE(centred.max.x - centred.min.x, size.x + size.y * 0.25f);
  // Hanging from the top-left corner: all ink right of and below the origin.
  label->anchor = {0.0f, 1.0f};
  Box topLeft = InkOf(*label);
  EXPECT_GE(topLeft.min.x, -1.0f);
  EXPECT_LE(topLeft.max.y, 1.0f);
  // With the top-left corner at the origin, the centre lies half the size to the right and half
  // the size down, where y is negative.
  EXPECT_NEAR(label->contentCentre().x, size.x * 0.5f, 1e-3f);
  EXPECT_NEAR(label->contentCentre().y, -size.y * 0.5f, 1e-3f);
  // Scale and position carry into the drawn quads.
  label->anchor = {0.5f, 0.5f};
  label->scale = {2.0f, 2.0f};
  label->SetPosition(10, 20);
  Box moved = InkOf(*label);
  EXPECT_NEAR(moved.max.x - moved.min.x, (centred.max.x - centred.min.x) * 2.0f, 1.0f);
  EXPECT_NEAR((moved.min.x + moved.max.x) * 0.5f, 10.0f, size.x * 0.1f);
}

TEST(UILabel, TwoLinesAreTwiceAsTallAndBrokenUtf8DoesNotStopTheText) {
  testing_support::TestEngine t;
  FontLibrary fonts(t->assets, t->log);
  auto font = fonts.Get("Posterboy_Scale2");
  ASSERT_TRUE(font);
  const glm::vec2 one = font->Measure("Spare");
  const glm::vec2 two = font->Measure("Spare\nStrike");
  EXPECT_FLOAT_EQ(two.y, one.y * 2.0f);
  // The literal is split before "b" because b is a hex digit and would otherwise be read as part
  // of the \xA9 escape.
  EXPECT_EQ(BitmapFont::DecodeUtf8("a\xC3\xA9" "b"), (std::vector<uint32_t>{'a', 0xe9, 'b'}));
  // A lead byte without its continuation becomes the replacement character U+FFFD, and the "b"
  // after it is still decoded.
  EXPECT_EQ(BitmapFont::DecodeUtf8("a\xC3" "b"), (std::vector<uint32_t>{'a', 0xfffd, 'b'}));
  EXPECT_EQ(BitmapFont::DecodeUtf8("\xE6\x97\xA5"), (std::vector<uint32_t>{0x65e5}));
}
