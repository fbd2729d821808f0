/*
 * Ends survival games by hand, opens the result scene and checks what the page shows, what the
 * prefs hold afterwards and where its button leads. Each test has its own MenuScenes, whose prefs
 * carry all the state: a test seeds the run's totals, FinishGame adds the scores and the finished
 * mark, and loading PassGameOver then applies the game. The seeds therefore have to be written
 * before the scene loads. Two tests load the scene a second time to show that one finished game
 * counts once.
 */
#include <gtest/gtest.h>

#include "engine/Prefs.h"
#include "game/common/SaveDataTags.h"
#include "game/match/GameOverPPPage.h"
#include "game/menus/PageWidgets.h"
#include "game/opponents/SurvivalResult.h"
#include "menus/MenuTestScenes.h"

using namespace Pindrake;
using menu_test::MenuScenes;

namespace {

// Counts log entries, not occurrences: the comparison adds 0 or 1 for an entry. The fragment may
// sit anywhere in the text, so "Analytics: level end" also matches the longer entry with the level
// and score.
size_t CountInLog(MenuScenes& m, const std::string& fragment) {
  size_t n = 0;
  for (const auto& entry : m.t->log.Recent()) n += entry.text.find(fragment) != std::string::npos;
  return n;
}

// A survival game against the base order's opponent at `level` has just ended.
void FinishGame(MenuScenes& m, int level, int player, int opponent) {
  auto& prefs = m.t->prefs;
  engine::ArrayPrefs::SetBool(prefs, SaveDataTags::survivialMode, true);
  // The order is stored in full so that `level` picks a known opponent: 2 is Bruno and 3 is
  // Marisol in the tests below.
  engine::ArrayPrefs::SetStringArray(prefs, SaveDataTags::survivalOrdering,
                                     {SaveDataTags::playerIDs.begin(), SaveDataTags::playerIDs.end()});
  prefs.SetInt(SaveDataTags::survivialModeLevel, level);
  prefs.SetInt("Player0TotalScore", player);
  prefs.SetInt("Player1TotalScore", opponent);
  // The mark is what makes the next opening of the result count this game; opening it again
  // without a new mark leaves the run alone.
  SurvivalResult::MarkGameFinished(*m.t);
}

// The result scene opened on the game just finished.
GameOverPPPage* OpenResult(MenuScenes& m) {
  m.Load("PassGameOver", 2);
  m.Settle();
  return m.PageAs<GameOverPPPage>();
}

// The plate and the opponent's badge are the atlas pictures, and nothing the
// page asked for was missing.
void ExpectDrawn(MenuScenes& m, const GameOverPPPage& page, const std::string& plate, const std::string& icon) {
  EXPECT_EQ(m.t->log.CountOfType(engine::LogType::Error), 0u);
  // A failed ASSERT returns from this helper only, and the calling test goes on after it.
  ASSERT_NE(page.survivalPlate, nullptr);
  ASSERT_NE(page.opponentIcon, nullptr);
  ASSERT_GE(page.icons.size(), 2u);
  // In the computer's place, not over the player's badge.
  EXPECT_EQ(page.opponentIcon->position, page.icons[1]->position);
  // Pictures on one atlas share a texture, so the corner of the element is compared as well as the
  // texture name.
  for (const auto& [sprite, element] : {std::pair{page.survivalPlate, plate}, std::pair{page.opponentIcon, icon}}) {
    // Two empty textures would compare equal below, so an empty one is ruled out first.
    EXPECT_FALSE(sprite->element().texture.empty()) << element;
    EXPECT_EQ(sprite->element().pixelMin, m.root().Element(element).pixelMin) << element;
    EXPECT_EQ(sprite->element().texture, m.root().Element(element).texture) << element;
  }
}

}  // namespace

// Starts from 2 defeated and 350 points at level 2. The 190 points won make that 2 + 1 = 3
// defeated, 350 + 190 = 540 points and level 3.
TEST(SurvivalResultPage, AWinNamesTheOpponentCountsOnceAndLeadsToTheNextChallenger) {
  MenuScenes m;
  m.t->prefs.SetInt(SaveDataTags::survivalChallengersDefeated, 2);
  m.t->prefs.SetInt(SaveDataTags::survivalScore, 350);
  FinishGame(m, 2, 190, 190);  // a tie: the player's win
  m.Load("PassGameOver", 2);
  m.Settle();
  auto* page = m.PageAs<GameOverPPPage>();
  ASSERT_NE(page, nullptr);
  ASSERT_GE(page->label.size(), 3u);
  EXPECT_EQ(page->label[0]->text(), m.root().GetString("LabelYou"));
  EXPECT_EQ(page->label[2]->text(), "Bruno");  // the third opponent's short name
  ASSERT_EQ(page->tallies.size(), 3u);
  EXPECT_EQ(page->tallies[0]->text(), m.root().GetString("LabelChallengersDefeated") + ": 3");
  EXPECT_EQ(page->tallies[1]->text(), m.root().GetString("LabelSurvivalScore") + ": 540");
  EXPECT_EQ(page->result->text(), m.root().GetString("LabelWinner") + ": " + m.root().GetString("LabelYou"));
  ASSERT_NE(page->survivalPlate, nullptr);
  EXPECT_FALSE(page->gameOver->visible);
  ExpectDrawn(m, *page, "Winner", "Bruno_icon");
  EXPECT_EQ(PageWidgets::ButtonLabel(*page->playAgain)->text(), m.root().GetString("LabelNextChallenger"));
  // The level has moved on before any button is tapped: opening the result does it, not the
  // button.
  EXPECT_EQ(m.t->prefs.GetInt(SaveDataTags::survivialModeLevel), 3);

  // Opening the result again (a reload) changes nothing.
  m.Load("PassGameOver", 2);
  m.Settle();
  // A second count of the same game would give level 4 and 4 defeated.
  EXPECT_EQ(m.t->prefs.GetInt(SaveDataTags::survivialModeLevel), 3);
  EXPECT_EQ(m.t->prefs.GetInt(SaveDataTags::survivalChallengersDefeated), 3);
  // Fetched anew, as the earlier pointer belongs to the page of the first load.
  page = m.PageAs<GameOverPPPage>();
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->tallies[0]->text(), m.root().GetString("LabelChallengersDefeated") + ": 3");

  m.Tap(*page->playAgain);
  m.Settle();
  EXPECT_EQ(m.page(), ZorPageType::SurvivalModePage);
  EXPECT_TRUE(m.root().backRecord().DoesStackContain(ZorPageType::GameOverPP));
  // Going on to the next challenger must not advance the level a second time.
  EXPECT_EQ(m.t->prefs.GetInt(SaveDataTags::survivialModeLevel), 3);
}

// One point short, 120 to 121, is a loss where a tie would be a win. The page shows the run as it
// stood before this game: 3 defeated and an average of 480 / 3 = 160.
TEST(SurvivalResultPage, ALossShowsTheRunBeforeItIsClearedAndOffersANewGame) {
  MenuScenes m;
  m.t->prefs.SetInt(SaveDataTags::survivalChallengersDefeated, 3);
  m.t->prefs.SetInt(SaveDataTags::survivalScore, 480);
  m.t->prefs.SetInt(SaveDataTags::survivalAverage, 160);
  FinishGame(m, 3, 120, 121);
  m.Load("PassGameOver", 2);
  m.Settle();
  auto* page = m.PageAs<GameOverPPPage>();
  ASSERT_NE(page, nullptr);
  ASSERT_EQ(page->tallies.size(), 3u);
  EXPECT_EQ(page->tallies[0]->text(), m.root().GetString("LabelChallengersDefeated") + ": 3");
  EXPECT_EQ(page->tallies[2]->text(), m.root().GetString("LabelRunAverage") + ": 160");
  EXPECT_EQ(page->result->text(), m.root().GetString("LabelWinner") + ": Marisol");
  ExpectDrawn(m, *page, "YouLose", "Marisol_icon");
  // The stored count is already 0 while the page still reads 3, so the page can't take its figures
  // from the prefs after the game is applied.
  EXPECT_EQ(m.t->prefs.GetInt(SaveDataTags::survivalChallengersDefeated), 0);
  EXPECT_EQ(PageWidgets::ButtonLabel(*page->playAgain)->text(), m.root().GetString("MenuNewGame"));
  m.Tap(*page->playAgain);
  EXPECT_EQ(m.t->activeScene(), "main");
}

TEST(SurvivalResultPage, AFirstGameLostShowsTheRunsFiguresAsGamesWonAndNoAverageOfNone) {
  MenuScenes m;
  FinishGame(m, 0, 98, 150);
  auto* page = OpenResult(m);
  ASSERT_NE(page, nullptr);
  ASSERT_EQ(page->tallies.size(), 3u);
  EXPECT_EQ(page->label[1]->text(), m.root().GetString("LabelScore") + ": 98") << "the game's own score";
  EXPECT_EQ(page->tallies[0]->text(), m.root().GetString("LabelChallengersDefeated") + ": 0");
  // The 98 points of a lost game show as the game's score but add nothing to the run's score.
  EXPECT_EQ(page->tallies[1]->text(), m.root().GetString("LabelSurvivalScore") + ": 0");
  // With no wins there is nothing to average, so a dash stands in place of a number.
  EXPECT_EQ(page->tallies[2]->text(), m.root().GetString("LabelRunAverage") + ": -");
}

TEST(SurvivalResultPage, BackFromTheNextOpponentGoesToTheMainMenuAndTheGameEndsOnceAtItsLevel) {
  MenuScenes m;
  FinishGame(m, 2, 190, 150);
  OpenResult(m);
  // The result opened again (a reload) is not a second end of the game.
  auto* page = OpenResult(m);
  EXPECT_EQ(CountInLog(m, "Analytics: level end"), 1u);
  ASSERT_NE(page, nullptr);
  m.Tap(*page->playAgain);
  m.Settle();
  ASSERT_EQ(m.page(), ZorPageType::SurvivalModePage);
  m.PressKey(engine::Key::Escape);
  m.t.Frames(3);
  EXPECT_EQ(m.t->activeScene(), "MainMenu");
  // Leaving for the main menu switches the mode off but keeps the level, so the run can be
  // resumed.
  EXPECT_FALSE(engine::ArrayPrefs::GetBool(m.t->prefs, SaveDataTags::survivialMode));
  EXPECT_EQ(m.t->prefs.GetInt(SaveDataTags::survivialModeLevel), 3) << "the run goes on from the next opponent";
  EXPECT_EQ(CountInLog(m, "Analytics: level end"), 1u);
  // The prefs already say level 3 here, so the logged level has to be the one from before the win
  // was applied.
  EXPECT_EQ(CountInLog(m, "Analytics: level end survival2 score 190"), 1u) << "at the level the game was played";
}
