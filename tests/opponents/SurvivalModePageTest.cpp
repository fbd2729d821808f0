/*
 * Drives the survival page through the real menu scene, from stored preferences to what stands on
 * screen. OpenAt writes the order, level and difficulty, loads the menu and opens the page; the
 * tests then compare its panels and the preferences it leaves behind. They cover the ends of the
 * line of opponents, the step into a new pass, and both ways off the page: starting a game and
 * going back.
 */
#include <gtest/gtest.h>

#include "engine/Prefs.h"
#include "game/common/SaveDataTags.h"
#include "game/opponents/SurvivalModePage.h"
#include "game/opponents/SurvivalModePanel.h"
#include "menus/MenuTestScenes.h"

using namespace Pindrake;
using menu_test::MenuScenes;

namespace {

const std::vector<std::string> kBaseOrder(SaveDataTags::playerIDs.begin(), SaveDataTags::playerIDs.end());

// The preferences are written before the scene loads, so the page finds them when it opens.
// Callers must check the result for null before using it.
SurvivalModePage* OpenAt(MenuScenes& m, int level, int difficulty) {
  engine::ArrayPrefs::SetStringArray(m.t->prefs, SaveDataTags::survivalOrdering, kBaseOrder);
  m.t->prefs.SetInt(SaveDataTags::survivialModeLevel, level);
  m.t->prefs.SetInt(SaveDataTags::survivalDifficulty, difficulty);
  m.Load("MainMenu");
  m.Settle();
  m.root().GoToPage(ZorPageType::SurvivalModePage);
  m.Settle();
  return m.PageAs<SurvivalModePage>();
}

// The panels by where they stand: left, middle, right.
std::map<float, std::string> PanelsByX(const SurvivalModePage& page) {
  // Keys are compared exactly, so a panel slightly off its place fails the match. Two panels at
  // the same x would share one entry, and the missing one would show up as a difference too.
  std::map<float, std::string> out;
  for (const auto* panel : page.survivalModePanel) out[panel->x()] = panel->name;
  return out;
}

}  // namespace

TEST(SurvivalModePage, ShowsTheBeatenOpponentLeftTheCurrentInFrontAndTheNextRight) {
  struct Case {
    int level;
    std::map<float, std::string> panels;
  };
  // Level 0 has nobody beaten yet and level 5 is the last of six, so each shows two panels; level
  // 2 has a neighbour on both sides.
  const Case cases[] = {
      {0, {{0.0f, kBaseOrder[0]}, {SurvivalModePage::kSideX, kBaseOrder[1]}}},
      {2,
       {{-SurvivalModePage::kSideX, kBaseOrder[1]}, {0.0f, kBaseOrder[2]}, {SurvivalModePage::kSideX, kBaseOrder[3]}}},
      {5, {{-SurvivalModePage::kSideX, kBaseOrder[4]}, {0.0f, kBaseOrder[5]}}},
  };
  for (const auto& c : cases) {
    MenuScenes m;
    auto* page = OpenAt(m, c.level, 1);
    ASSERT_NE(page, nullptr) << c.level;
    EXPECT_EQ(PanelsByX(*page), c.panels) << c.level;
    // The opponent to play now is added last, in front, the largest: at full
    // size or a little less where the stage is short.
    ASSERT_FALSE(page->survivalModePanel.empty());
    const auto* front = page->survivalModePanel.back();
    EXPECT_EQ(front->name, kBaseOrder[static_cast<size_t>(c.level)]);
    EXPECT_GE(front->scale.x, 0.85f);
    EXPECT_LE(front->scale.x, 1.0f);
    for (const auto* panel : page->survivalModePanel)
      if (panel != front) {
        EXPECT_LT(panel->scale.x, front->scale.x);
      }
    // OpenAt does not set this flag, so it is opening the page that turns survival mode on.
    EXPECT_TRUE(engine::ArrayPrefs::GetBool(m.t->prefs, SaveDataTags::survivialMode));
    ASSERT_NE(page->Vs, nullptr);
    // Every picture is there: no element or atlas went missing.
    EXPECT_EQ(m.t->log.CountOfType(engine::LogType::Error), 0u) << c.level;
    EXPECT_FALSE(page->Vs->element().texture.empty());
    for (const auto* panel : page->survivalModePanel)
      for (const auto* sprite : {panel->backing, panel->background, panel->player, panel->playerName, panel->ball}) {
        ASSERT_NE(sprite, nullptr) << panel->name;
        EXPECT_FALSE(sprite->element().texture.empty()) << panel->name;
      }
  }
}

TEST(SurvivalModePage, PastTheSixthANewPassStartsAtLevelZeroOneDifficultyHigherUpToThree) {
  // Level 6 is one past the last index, 5. Difficulty 1 moves up to 2, while 3 is already the top
  // and stays.
  for (auto [difficulty, expected] : {std::pair{1, 2}, std::pair{3, 3}}) {
    MenuScenes m;
    auto* page = OpenAt(m, 6, difficulty);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->level, 0);
    EXPECT_EQ(m.t->prefs.GetInt(SaveDataTags::survivalDifficulty), expected);
    // Read back from the preferences because the new pass may store another order than kBaseOrder;
    // only the last place is fixed.
    const auto order = engine::ArrayPrefs::GetStringArray(m.t->prefs, SaveDataTags::survivalOrdering);
    ASSERT_EQ(order.size(), 6u);
    EXPECT_EQ(order.back(), SaveDataTags::alientID);
    EXPECT_EQ(page->survivalModePanel.back()->name, order.front());
  }
}

TEST(SurvivalModePage, StartBeginsATwoBowlerSurvivalGameAndBackEndsTheSurvivalSetUp) {
  {
    MenuScenes m;
    auto* page = OpenAt(m, 1, 0);
    ASSERT_NE(page, nullptr);
    m.Tap(*page->startGame);
    m.t.Frames(2);
    EXPECT_EQ(m.t->activeScene(), "main");
    EXPECT_EQ(m.t->prefs.GetInt(SaveDataTags::numberOfPlayers), 2);
    EXPECT_TRUE(engine::GetTextBool(m.t->prefs, SaveDataTags::paused));
    EXPECT_TRUE(engine::ArrayPrefs::GetBool(m.t->prefs, SaveDataTags::survivialMode));
  }
  {
    MenuScenes m;
    m.Load("MainMenu");
    m.Settle();
    // Gives the back key a page to return to, since the survival page is opened directly here and
    // not from the title.
    m.root().backRecord().AddBackRecord(ZorPageType::TitlePage);
    m.root().GoToPage(ZorPageType::SurvivalModePage);
    m.Settle();
    m.PressKey(engine::Key::Escape);
    m.Settle();
    EXPECT_EQ(m.page(), ZorPageType::TitlePage);
    // Opening the page had set this flag, so false here means that going back cleared it.
    EXPECT_FALSE(engine::ArrayPrefs::GetBool(m.t->prefs, SaveDataTags::survivialMode));
  }
}
