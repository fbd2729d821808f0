// The statistics page: its eight lines, and a reset that keeps the recent totals.
#include <gtest/gtest.h>

#include "game/common/PreferenceKeys.h"
#include "game/match/InGameHelpPage.h"
#include "game/menus/BackButton.h"
#include "game/menus/ConfirmStep.h"
#include "game/menus/HelpPanel.h"
#include "game/menus/PageWidgets.h"
#include "game/menus/StatisticsPage.h"
#include "menus/MenuTestScenes.h"

using namespace Pindrake;
using menu_test::MenuScenes;
using Keys = PreferenceKeys;

namespace {

// The scene must be loaded and the records stored before this is called. The title page goes on
// the back record so that the page has somewhere to return to. Gives null if another page is open.
StatisticsPage* OpenStatistics(MenuScenes& m) {
  m.root().backRecord().AddBackRecord(ZorPageType::TitlePage);
  m.root().GoToPage(ZorPageType::StatisticsPage);
  m.Settle();
  return m.PageAs<StatisticsPage>();
}

}  // namespace

TEST(StatisticsPage, ShowsTheRecordsWithWiderGapsAfterAverageGuttersAndSpares) {
  MenuScenes m;
  m.Load("MainMenu");
  // Eight different numbers in the order of kLines, so two lines swapped would show. Each entry of
  // kLines pairs a text key with the preference it shows; a longer kLines would need more values
  // here.
  const int values[] = {187, 142, 9, 6, 4, 5, 3, 230};
  for (size_t i = 0; i < StatisticsPage::kLines.size(); ++i)
    m.t->prefs.SetInt(StatisticsPage::kLines[i].second, values[i]);
  auto* page = OpenStatistics(m);
  ASSERT_NE(page, nullptr);
  ASSERT_EQ(page->label.size(), 8u);
  for (size_t i = 0; i < 8; ++i)
    EXPECT_EQ(page->label[i]->text(),
              m.root().GetString(StatisticsPage::kLines[i].first) + ": " + std::to_string(values[i]));
  const float gap = page->background->height() / 11.0f;
  for (size_t i = 0; i + 1 < 8; ++i) {
    // Three of the seven gaps are half as wide again, so the lines span 8.5 gaps. A panel 440 high
    // has gaps of 40 and 60: the first line is at 176 and the last at -164.
    const bool wide = i == 1 || i == 4 || i == 6;
    EXPECT_NEAR(page->label[i]->y() - page->label[i + 1]->y(), gap * (wide ? 1.5f : 1.0f), 1e-3f) << "after line " << i;
  }
  EXPECT_FLOAT_EQ(page->label[0]->y(), 0.4f * page->background->height());
  // What the records count, inside the panel under the last line.
  ASSERT_NE(page->scope, nullptr);
  EXPECT_EQ(page->scope->text(), m.root().GetString("LabelStatisticsScope"));
  EXPECT_LT(page->scope->y() + 0.5f * page->scope->height(), page->label.back()->y() - 0.5f * page->label.back()->height());
  EXPECT_GT(page->scope->y() - 0.5f * page->scope->height(), page->background->y() - 0.5f * page->background->height());
}

TEST(StatisticsPage, ResetAsksFirstAndCancelOrTheBackKeyKeepsEveryRecord) {
  for (bool byKey : {false, true}) {
    SCOPED_TRACE(byKey ? "back key" : "Cancel");
    MenuScenes m;
    m.Load("MainMenu");
    // A non-zero value in every record, so that one cleared too early can't be missed.
    for (const auto& [text, key] : StatisticsPage::kLines) m.t->prefs.SetInt(key, 50);
    auto* page = OpenStatistics(m);
    ASSERT_NE(page, nullptr);
    m.Tap(*page->reset);
    ASSERT_NE(page->confirmReset, nullptr);
    EXPECT_TRUE(page->confirmReset->visibleInTree());
    EXPECT_EQ(page->confirmReset->question()->text(), m.root().GetString("ConfirmResetQuestion"));
    for (const auto& [text, key] : StatisticsPage::kLines) EXPECT_EQ(m.t->prefs.GetInt(key), 50) << "nothing yet: " << key;
    // The back button is looked for by type among the page's direct children, and stays null if
    // there is none.
    BackButton* back = nullptr;
    for (const auto& child : page->children())
      if (auto* b = dynamic_cast<BackButton*>(child.get())) back = b;
    ASSERT_NE(back, nullptr);
    m.Tap(back->Button());  // under the question: nothing there takes a tap
    // Gives a page change time to finish, so a tap that did get through to the back button would
    // show in the next check.
    m.Settle();
    EXPECT_EQ(m.page(), ZorPageType::StatisticsPage);
    EXPECT_TRUE(page->confirmReset->visibleInTree());
    // While the question is up the key answers it instead of leaving the page, so both ways out
    // must end in the same state.
    if (byKey)
      m.PressKey(engine::Key::Escape);
    else
      m.Tap(*page->confirmReset->cancel());
    m.Settle();
    EXPECT_EQ(m.page(), ZorPageType::StatisticsPage) << "the page stays";
    EXPECT_FALSE(page->confirmReset->visibleInTree());
    for (const auto& [text, key] : StatisticsPage::kLines) EXPECT_EQ(m.t->prefs.GetInt(key), 50) << key;
    // The shown text is checked as well as the stored values, since the page could redraw its
    // lines without touching the records.
    EXPECT_EQ(page->label[0]->text(), m.root().GetString(StatisticsPage::kLines[0].first) + ": 50");
  }
}

TEST(StatisticsPage, ResetZeroesEveryLineKeepsTheRecentTotalsAndTheNextGameAveragesThem) {
  MenuScenes m;
  m.Load("MainMenu");
  for (const auto& [text, key] : StatisticsPage::kLines) m.t->prefs.SetInt(key, 50);
  m.t->prefs.SetInt(Keys::numberOfGutters, 12);
  m.t->prefs.SetInt(Keys::numberOfGamesPlayed, 2);
  // Totals of earlier games, which the reset has to leave alone although the count of games played
  // goes back to 0.
  engine::ArrayPrefs::SetIntArray(m.t->prefs, Keys::scoreQueue, {100, 120});
  auto* page = OpenStatistics(m);
  ASSERT_NE(page, nullptr);
  m.Tap(*page->reset);
  ASSERT_NE(page->confirmReset, nullptr);
  m.Tap(*page->confirmReset->action());
  EXPECT_FALSE(page->confirmReset->visibleInTree());
  for (size_t i = 0; i < page->label.size(); ++i)
    EXPECT_EQ(page->label[i]->text(), m.root().GetString(StatisticsPage::kLines[i].first) + ": 0");
  // The keys the reset clears are a list of their own, checked apart from the lines on show.
  for (const char* key : StatisticsPage::kResetKeys) EXPECT_EQ(m.t->prefs.GetInt(key), 0) << key;
  EXPECT_EQ(m.t->prefs.GetInt(Keys::numberOfGamesPlayed), 0);
  EXPECT_EQ(engine::ArrayPrefs::GetIntArray(m.t->prefs, Keys::scoreQueue), (std::vector<int>{100, 120}));

  // A single game of 3 + 4 in every frame: 70, averaged with the kept totals.
  m.Load("main", 1);
  m.Tap(m.PageAs<InGameHelpPage>()->helpPanel->Button());
  m.WaitForMessages();
  // Seven pins a frame is neither a strike nor a spare, so there are no bonuses and exactly two
  // balls in each of the ten frames: 10 x 7 = 70.
  for (int frame = 0; frame < 10; ++frame) {
    m.Bowl(3);
    m.Bowl(4);
  }
  ASSERT_TRUE(m.t.RunUntil([&] { return m.t->activeScene() == "GameOver"; }, 15.0f));
  // The average comes from the kept totals, not from the count of games since the reset: 290 / 3
  // is 96 in whole numbers, where the new game alone would give 70.
  EXPECT_EQ(m.t->prefs.GetInt(Keys::averageScore), (100 + 120 + 70) / 3);
  EXPECT_EQ(m.t->prefs.GetInt(Keys::bestScore), 70);
}

TEST(StatisticsPage, ResetLabelIsScaledForSpanishAndJapanese) {
  const std::pair<const char*, float> cases[] = {{"Spanish", 0.85f}, {"Japanese", 0.9f}, {"English", 1.0f}};
  for (const auto& [language, scale] : cases) {
    SCOPED_TRACE(language);
    MenuScenes m;
    // Set before the scene loads, so both the page and the plain button below are made in this
    // language.
    m.t->device.language = language;
    m.Load("MainMenu");
    auto* page = OpenStatistics(m);
    ASSERT_NE(page, nullptr);
    auto* text = dynamic_cast<engine::ui::Label*>(page->reset->label());
    ASSERT_NE(text, nullptr);
    // Against the same button as any other page makes it.
    auto plain = PageWidgets::MakeMenuButton(m.root(), "MenuResetStatistics");
    // The plain button's label already carries whatever scale its text gets in this language, so
    // only the extra factor is tested: a plain scale of 0.5 must come out as 0.425 in Spanish.
    EXPECT_NEAR(text->scale.x, PageWidgets::ButtonLabel(*plain)->scale.x * scale, 1e-4f);
  }
}
