// A one-bowler game played headless through the pages: help, a pause, ten
// frames, the result page and play again.
#include <gtest/gtest.h>

#include "game/match/GameOverPage.h"
#include "game/match/InGameHelpPage.h"
#include "game/match/InGamePage.h"
#include "game/match/InGamePausePage.h"
#include "game/menus/HelpPanel.h"
#include "menus/MenuTestScenes.h"

using namespace Pindrake;
using menu_test::MenuScenes;

TEST(WholeGame, OneBowlerFromTheHelpPageThroughAPauseToTheResultAndPlayAgain) {
  MenuScenes m;
  m.Load("main", 1);
  ASSERT_EQ(m.page(), ZorPageType::InGameHelp);
  m.Tap(m.PageAs<InGameHelpPage>()->helpPanel->Button());
  m.WaitForMessages();
  ASSERT_EQ(m.page(), ZorPageType::InGamePage);
  EXPECT_TRUE(m.t->log.Contains("Analytics: level start single"));
  // The log is emptied here so that the "level start single" looked for at the end can only come
  // from the new game.
  m.t->log.Clear();

  // Frames of 3 + 4, with a pause after the first ball of the fourth frame.
  for (int frame = 0; frame < 10; ++frame) {
    // Each frame takes 3 + 4 = 7 pins, with no strike or spare and so no bonus, which makes ten
    // frames worth 70.
    m.Bowl(3);
    // Frames count from 0, so 3 is the fourth. The pause falls between its two balls, and the 4
    // bowled after it must still complete that frame for the total to come out at 70.
    if (frame == 3) {
      ASSERT_TRUE(m.root().currentPage()->visible);
      m.Tap(*m.PageAs<InGamePage>()->pauseButton);
      ASSERT_EQ(m.page(), ZorPageType::InGamePausePage);
      m.Settle();
      m.Tap(*m.PageAs<InGamePausePage>()->resumeGame);
      m.Settle();
      ASSERT_EQ(m.page(), ZorPageType::InGamePage);
    }
    // The tenth frame's second ball is left out here because it ends the game. It is bowled by
    // hand below, where the test waits for the result scene.
    if (frame < 9) m.Bowl(4);
  }
  m.pins->counts.push_back(4);
  m.controller()->FinishedBowl();
  ASSERT_TRUE(m.t.RunUntil([&] { return m.t->activeScene() == "GameOver"; }, 15.0f));
  m.Settle();
  auto* result = m.PageAs<GameOverPage>();
  ASSERT_NE(result, nullptr);
  EXPECT_EQ(result->strings[0], m.root().GetString("LabelFinalScore") + ": 70");
  EXPECT_EQ(result->finalScore->text(), "70");
  EXPECT_EQ(result->label[7]->text(), m.root().GetString("LabelTotalFramesPlayed") + ": 10");
  EXPECT_TRUE(m.t->log.Contains("Analytics: level end single score 70"));

  m.Tap(*result->playAgain);
  ASSERT_EQ(m.t->activeScene(), "main");
  EXPECT_TRUE(m.t->log.Contains("Analytics: play again single"));
  EXPECT_TRUE(m.t->log.Contains("Analytics: level start single")) << "the new game begins";
  EXPECT_EQ(m.page(), ZorPageType::InGamePage) << "the help was seen in this run";
  EXPECT_TRUE(m.controller()->animPlaying) << "the let's-bowl message plays at once";
  EXPECT_EQ(m.t->unheardMessages.warnedCount(), 0u) << "every operation sent in a game has a receiver";
}
