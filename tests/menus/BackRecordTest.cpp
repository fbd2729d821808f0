/*
 * Checks the stack of pages that leads the player back. Pages are pushed, looked at and popped
 * through BackRecord, and its order is read directly to see which pushes were kept. A push equal
 * to the top is dropped, while the same page deeper down does not count as a repeat.
 */
#include <gtest/gtest.h>

#include "game/menus/BackRecord.h"

using Pindrake::BackRecord;
using Pindrake::ZorPageType;

TEST(BackRecord, PushesSkipTheValueOnTopAndAnEmptyStackLeadsToTheTitlePage) {
  struct Case {
    const char* what;
    std::vector<ZorPageType> pushes;
    std::vector<ZorPageType> stack;  // bottom first, after the pushes
  };
  const Case cases[] = {
      {"nothing", {}, {}},
      {"the title page twice in a row", {ZorPageType::TitlePage, ZorPageType::TitlePage}, {ZorPageType::TitlePage}},
      {"a value again, but not on top",
       {ZorPageType::TitlePage, ZorPageType::InfoPage, ZorPageType::TitlePage},
       {ZorPageType::TitlePage, ZorPageType::InfoPage, ZorPageType::TitlePage}},
      {"the pause page over the in-game page",
       {ZorPageType::InGamePage, ZorPageType::InGamePage, ZorPageType::InGamePausePage},
       {ZorPageType::InGamePage, ZorPageType::InGamePausePage}},
  };
  for (auto& c : cases) {
    BackRecord record;
    for (auto p : c.pushes) record.AddBackRecord(p);
    EXPECT_EQ(record.backRecordOrder, c.stack) << c.what;
    // Looking at the top of an empty stack gives None, whereas popping it gives TitlePage.
    EXPECT_EQ(record.Peak(), c.stack.empty() ? ZorPageType::None : c.stack.back()) << c.what;
    // Popping everything gives the stack top first, then the title page for ever.
    for (auto it = c.stack.rbegin(); it != c.stack.rend(); ++it) EXPECT_EQ(record.PopBackRecord(), *it) << c.what;
    EXPECT_EQ(record.PopBackRecord(), ZorPageType::TitlePage) << c.what;
    // The extra pop above must leave the stack empty: the title page is only an answer, not an
    // entry.
    EXPECT_EQ(record.Peak(), ZorPageType::None) << c.what;
  }
}

TEST(BackRecord, FindsAValueAnywhereUntilCleared) {
  BackRecord record;
  record.AddBackRecord(ZorPageType::InGamePage);
  record.AddBackRecord(ZorPageType::InGamePausePage);
  EXPECT_TRUE(record.DoesStackContain(ZorPageType::InGamePage));
  EXPECT_TRUE(record.DoesStackContain(ZorPageType::InGamePausePage));
  EXPECT_FALSE(record.DoesStackContain(ZorPageType::Practice));
  // Both pages were found before this, so their absence afterwards comes from the clearing.
  record.Clear();
  EXPECT_FALSE(record.DoesStackContain(ZorPageType::InGamePage));
  EXPECT_EQ(record.PopBackRecord(), ZorPageType::TitlePage);
}
