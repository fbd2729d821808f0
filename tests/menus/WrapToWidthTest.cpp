// A label too wide for its place breaks into two balanced lines.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/text/BitmapFont.h"
#include "engine/ui/Label.h"
#include "engine/ui/Stage.h"
#include "game/menus/PageWidgets.h"
#include "support/TestEngine.h"

namespace {

// The break the wrap should choose: of every allowed one, the first that
// leaves the wider line narrowest.
std::string BestByTryingEvery(const engine::BitmapFont& font, const std::string& text, bool atSpaces) {
  std::string best;
  float bestWidth = 0.0f;
  // Stopping one short of the end means that a break at a space, which drops that space, still
  // leaves at least one character for the second line.
  for (size_t at = 1; at + 1 < text.size(); ++at) {
    if (atSpaces && text[at] != ' ') continue;
    const std::string first = text.substr(0, at), second = text.substr(atSpaces ? at + 1 : at);
    const float wider = std::max(font.Measure(first).x, font.Measure(second).x);
    // The strict comparison keeps the earliest break when two are equally good. Text with no
    // allowed break gives an empty string.
    if (best.empty() || wider < bestWidth) best = first + "\n" + second, bestWidth = wider;
  }
  return best;
}

}  // namespace

TEST(WrapToWidth, BreaksWhereTheTwoLinesBalance) {
  testing_support::TestEngine t;
  engine::FontLibrary fonts(t->assets, t->log);
  auto font = fonts.Get("Posterboy_Scale2");
  ASSERT_TRUE(font) << "generated font missing";
  // The last text has no spaces and puts wide letters before narrow ones, so its middle by width
  // is not its middle by letter count.
  const std::string texts[] = {"Swipe in an arc to hook the ball into the pocket",
                               "a bb ccc dddd eeeee ffffff ggggggg", "Tap the lane then drag to aim",
                               "WWWWWWWWWWiiiiiiiiiiiiiiiiiiiiiiiiiiiiii"};
  for (const std::string& text : texts) {
    SCOPED_TRACE(text);
    engine::ui::Label label(font, text);
    const float width = label.width();
    // At 0.6 of its width the text can't stay on one line, yet two balanced lines of about half
    // each have room.
    Pindrake::PageWidgets::WrapToWidth(label, width * 0.6f);
    EXPECT_EQ(label.text(), BestByTryingEvery(*font, text, text.find(' ') != std::string::npos));
  }
}

TEST(WrapToWidth, AVeryLongWordStillBreaksInTwoEvenHalves) {
  // A damaged string table can hold one 20,000-letter "word".
  testing_support::TestEngine t;
  engine::FontLibrary fonts(t->assets, t->log);
  auto font = fonts.Get("Posterboy_Scale2");
  ASSERT_TRUE(font);
  // BestByTryingEvery is not used here, as it would measure some 20,000 letters for each of nearly
  // 20,000 breaks.
  engine::ui::Label label(font, std::string(20000, 'x'));
  Pindrake::PageWidgets::WrapToWidth(label, 200.0f);
  const auto cut = label.text().find('\n');
  ASSERT_NE(cut, std::string::npos);
  EXPECT_NEAR(double(cut), 10000.0, 2.0);
  // The 20,000 letters plus one line break: nothing is lost and there is no second break.
  EXPECT_EQ(label.text().size(), 20001u);
}
