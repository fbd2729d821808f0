/*
 * Stores chosen scores in the preferences, opens the end-of-match scene that shows them, and
 * checks the page's text, its layout and where its buttons lead. The order matters throughout:
 * preferences first, then Load, then Settle, and only then is the page fetched and measured. Each
 * case builds its own MenuScenes, so no stored score or flag carries over to the next. Expected
 * positions are worked out from the sizes of the page's own panel, icons and buttons, and expected
 * words come from GetString, so the checks don't depend on one language's text.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/Prefs.h"
#include "game/match/GameOverPPPage.h"
#include "game/match/GameOverPage.h"
#include "game/menus/PageWidgets.h"
#include "menus/MenuTestScenes.h"

using namespace Pindrake;
using menu_test::MenuScenes;

TEST(GameOverPage, HeadsThePanelWithTheFinalScoreLargeAndSpreadsTheOtherLinesBelow) {
  MenuScenes m;
  // All eight values differ, so a line that reads another line's key can't pass by chance. The
  // order is that of the page's lines: entry i here goes with textKeys[i] and strings[i].
  const std::pair<const char*, int> values[] = {
      {"Player0TotalScore", 187},      {"Player0TotalStrikes", 5},     {"Player0TotalSpares", 3},
      {"Player0TotalGutters", 1},      {"Player0ConsecutiveStrikes", 4}, {"Player0ConsecutiveSpares", 2},
      {"Player0AverageScore", 142},    {"Player0FramesBowled", 230},
  };
  for (auto& [key, value] : values) m.t->prefs.SetInt(key, value);
  m.Load("GameOver");
  m.Settle();
  auto* page = m.PageAs<GameOverPage>();
  ASSERT_NE(page, nullptr);
  // These sizes are asserted rather than expected because the loops below index up to 7.
  ASSERT_EQ(page->label.size(), 8u);
  ASSERT_EQ(page->strings.size(), 8u);
  ASSERT_NE(page->finalScore, nullptr);
  const char* textKeys[] = {"LabelFinalScore",         "LabelTotalStrikes",      "LabelTotalSpares",
                            "LabelTotalGutters",       "LabelConsecutiveStrikes", "LabelConsecutiveSpares",
                            "LabelCareerAverage",      "LabelTotalFramesPlayed"};
  for (size_t i = 0; i < 8; ++i) {
    const std::string text = m.root().GetString(textKeys[i]);
    EXPECT_FALSE(text.empty()) << textKeys[i];
    EXPECT_EQ(page->strings[i], text + ": " + std::to_string(values[i].second));
    if (i > 0) {
      EXPECT_EQ(page->label[i]->text(), page->strings[i]);
      // With this anchor a label's x is its left edge and its y the middle of its height, which
      // the position checks below build on.
      EXPECT_EQ(page->label[i]->anchor, glm::vec2(0.0f, 0.5f));
    }
  }
  const float panelH = page->background->height(), panelW = page->background->width();
  // y grows upwards and a panel's y is its centre, so a top edge is y plus half the height and a
  // bottom edge is y minus half.
  const float panelTop = page->background->y() + 0.5f * panelH, panelBottom = panelTop - panelH;
  // The heading, then the score in large figures under it, both centred.
  auto* heading = page->label[0];
  EXPECT_EQ(heading->text(), m.root().GetString("LabelFinalScore"));
  EXPECT_EQ(page->finalScore->text(), "187");
  EXPECT_FLOAT_EQ(heading->x(), 0.0f);
  EXPECT_FLOAT_EQ(page->finalScore->x(), 0.0f);
  EXPECT_GT(page->finalScore->height(), 2.5f * page->label[1]->height()) << "the score is the biggest text";
  EXPECT_LT(heading->y() + 0.5f * heading->height(), panelTop) << "inside the panel";
  // The top of the score must lie under the bottom of the heading. Comparing edges rather than
  // centres catches an overlap when either text grows.
  EXPECT_LT(page->finalScore->y() + 0.5f * page->finalScore->height(), heading->y() - 0.5f * heading->height());
  EXPECT_LT(page->label[1]->y() + 0.5f * page->label[1]->height(),
            page->finalScore->y() - 0.5f * page->finalScore->height());
  // The seven lines spread evenly down to near the panel's foot, the career lines a half step apart.
  const float step = page->label[1]->y() - page->label[2]->y();
  EXPECT_GT(step, 1.3f * page->label[1]->height()) << "lines are not crowded";
  for (size_t i = 2; i < 8; ++i) {
    const float gap = page->label[i - 1]->y() - page->label[i]->y();
    EXPECT_NEAR(gap, (i == 6 ? 1.5f : 1.0f) * step, 1e-3f) << "before line " << i;
    EXPECT_FLOAT_EQ(page->label[i]->x(), -0.4f * panelW);
  }
  const float lastBottom = page->label[7]->y() - 0.5f * page->label[7]->height();
  EXPECT_GT(lastBottom, panelBottom);
  EXPECT_LT(lastBottom - panelBottom, 0.15f * panelH) << "the lines fill the panel rather than crowd its top";
  const float h = page->playAgain->height();
  // Everything here hangs on the button height. For h = 40 the buttons sit at -110 and -160, and
  // the panel's bottom edge at -70, half a button above the top of Play Again.
  EXPECT_FLOAT_EQ(page->playAgain->y(), -2.75f * h);
  EXPECT_FLOAT_EQ(page->mainMenu->y(), -4.0f * h);
  EXPECT_FLOAT_EQ(page->background->y(), page->playAgain->y() + h + 0.5f * panelH);
}

TEST(GameOverPPPage, NamesTheWinnerOrTheTiedBowlersAndGivesEachATrophy) {
  struct Case {
    std::vector<int> scores;
    // Zero-based places in `scores`, while the page shows bowlers counted from one: {1, 2} reads
    // "P2 P3 ".
    std::vector<int> winners;
    std::string tail;  // what follows "<Winner>: " or "<Tie>: "
  };
  // The cases cover a tie that leaves out the first bowler, a sole winner in the first and in the
  // last place, and a game where nobody scored, which counts as a tie of all four.
  const Case cases[] = {
      {{120, 120}, {0, 1}, "P1 P2 "},
      {{90, 150, 150}, {1, 2}, "P2 P3 "},
      {{200, 180}, {0}, "Player 1"},
      {{0, 0, 0, 0}, {0, 1, 2, 3}, "P1 P2 P3 P4 "},
      {{80, 95, 60, 140}, {3}, "Player 4"},
  };
  for (auto& c : cases) {
    MenuScenes m;
    for (size_t i = 0; i < c.scores.size(); ++i) m.t->prefs.SetInt("Player" + std::to_string(i) + "TotalScore", c.scores[i]);
    m.Load("PassGameOver", static_cast<int>(c.scores.size()));
    m.Settle();
    auto* page = m.PageAs<GameOverPPPage>();
    ASSERT_NE(page, nullptr);
    const std::string what = testing::PrintToString(c.scores);
    EXPECT_EQ(page->wonPlayers, c.winners) << what;
    const bool tie = c.winners.size() > 1;
    std::string expected = m.root().GetString(tie ? "LabelTie" : "LabelWinner") + ": ";
    // For a sole winner just the last character of the tail, the bowler's number, is used and the
    // word before it is looked up, so "Player 4" becomes the looked-up word, a space and "4". This
    // works for one-digit numbers only.
    if (!tie) expected += m.root().GetString("LabelPlayer") + " " + c.tail.substr(c.tail.size() - 1);
    else expected += c.tail;
    EXPECT_EQ(page->result->text(), expected) << what;
    // The outcome heads the panel, clear of the first bowler's name and of the plate.
    const float resultBottom = page->result->y() - 0.5f * page->result->height();
    EXPECT_GT(resultBottom - (page->label[0]->y() + 0.5f * page->label[0]->height()), 4.0f) << what;
    EXPECT_LT(page->result->y() + 0.5f * page->result->height(), page->gameOver->y()) << what;
    ASSERT_EQ(page->icons.size(), c.scores.size()) << what;
    ASSERT_EQ(page->trophies.size(), c.winners.size()) << what;
    for (size_t k = 0; k < c.winners.size(); ++k) {
      // Trophies follow the order of the winners, not of the bowlers, so trophy k belongs beside
      // icon winners[k]. An icon 40 wide has its trophy 50 to the left.
      const auto* icon = page->icons[static_cast<size_t>(c.winners[k])];
      EXPECT_FLOAT_EQ(page->trophies[k]->y(), icon->y()) << what;
      EXPECT_FLOAT_EQ(page->trophies[k]->x(), icon->x() - 1.25f * icon->width()) << what;
    }
    // Two lines per bowler: the name, then the score; the winners' in gold and a size up.
    ASSERT_EQ(page->label.size(), 2 * c.scores.size()) << what;
    for (size_t i = 0; i < c.scores.size(); ++i) {
      EXPECT_EQ(page->label[2 * i]->text(), m.root().GetString("LabelPlayer") + " " + std::to_string(i + 1));
      EXPECT_EQ(page->label[2 * i + 1]->text(), m.root().GetString("LabelScore") + ": " + std::to_string(c.scores[i]));
      const bool won = std::find(c.winners.begin(), c.winners.end(), int(i)) != c.winners.end();
      // Bowler i owns labels 2i and 2i + 1, so the third bowler has 4 and 5.
      for (size_t k : {2 * i, 2 * i + 1}) {
        // Comparing the match with `won` tests both ways: a winner's line must have the colour and
        // a loser's must not.
        EXPECT_EQ(page->label[k]->colour == GameOverPPPage::kWinnerColour, won) << what << " line " << k;
        EXPECT_NEAR(page->label[k]->scale.x, won ? GameOverPPPage::kWinnerLineScale : GameOverPPPage::kLineScale, 1e-4f)
            << what << " line " << k;
      }
    }
    // The plate says what the page is, inside its band.
    ASSERT_NE(page->plateTitle, nullptr);
    EXPECT_EQ(page->plateTitle->text(), m.root().GetString("LabelGameOver"));
    EXPECT_LE(page->plateTitle->width(), 0.5f * page->gameOver->width()) << what;
  }
}

TEST(GameOverPPPage, LinesAndIconsStackPerBowler) {
  MenuScenes m;
  m.Load("PassGameOver", 4);
  m.Settle();
  auto* page = m.PageAs<GameOverPPPage>();
  ASSERT_NE(page, nullptr);
  const float iconH = page->icons[0]->height();
  // Rows in icon heights from the centre line, 1.25 apart. Icons 60 high sit at 75, 0, -75 and
  // -150, so the second bowler is on the line itself.
  const float rows[] = {1.25f, 0.0f, -1.25f, -2.5f};
  for (size_t j = 0; j < 4; ++j) {
    // One iconH serves for all the rows, which holds only if every icon is drawn from a picture of
    // the same size.
    EXPECT_EQ(page->icons[j]->element().pixelSize, page->icons[0]->element().pixelSize);
    const float centre = page->background->y() - GameOverPPPage::kBowlersDrop * page->background->height();
    EXPECT_FLOAT_EQ(page->icons[j]->y(), centre + iconH * rows[j]);
  }
  // The short gap parts a bowler's name from the score, the long one parts that score from the
  // next name, so one bowler takes 39.75 in all. Eight labels have seven gaps.
  const float gaps[] = {15, 24.75f, 15, 24.75f, 15, 24.75f, 15};
  for (size_t k = 1; k < page->label.size(); ++k)
    EXPECT_NEAR(page->label[k - 1]->y() - page->label[k]->y(), gaps[k - 1], 1e-3f) << "before line " << k;
  EXPECT_FLOAT_EQ(page->label[0]->x(), page->icons.back()->x() + page->icons.back()->width());
}

TEST(ResultPages, PlayAgainStartsTheSameKindOfGameAndMainMenuEndsAComputerMatch) {
  struct Case {
    const char* scene;
    int players;
    bool playAgain;
    const char* next;
    const char* sound;
    bool survival;
  };
  const Case cases[] = {
      {"GameOver", 1, true, "main", "Sound/Menu/start_game_22k", false},
      {"GameOver", 1, false, "MainMenu", "Sound/Menu/button_menu_22k", false},
      {"PassGameOver", 2, true, "main", "Sound/Menu/start_game_22k", false},
      {"PassGameOver", 3, false, "MainMenu", "Sound/Menu/button_menu_22k", false},
      {"PassGameOver", 2, false, "MainMenu", "Sound/Menu/button_menu_22k", true},
  };
  for (auto& c : cases) {
    MenuScenes m;
    // Set beforehand so that finding it false after Play Again shows the button cleared it.
    engine::SetTextBool(m.t->prefs, "Paused", true);
    // Only the last case starts with this set, so it is the one where leaving by Main Menu has to
    // change it.
    engine::ArrayPrefs::SetBool(m.t->prefs, "SurvivialMode", c.survival);
    m.Load(c.scene, c.players);
    m.Settle();
    engine::ui::Button* button = nullptr;
    // PageAs gives null when the open page is of another type, so the scene decides which of these
    // two lines fills in the button. If neither does, the assertion below stops the test.
    if (auto* one = m.PageAs<GameOverPage>()) button = c.playAgain ? one->playAgain : one->mainMenu;
    if (auto* many = m.PageAs<GameOverPPPage>()) button = c.playAgain ? many->playAgain : many->mainMenu;
    ASSERT_NE(button, nullptr) << c.scene;
    const auto* text = PageWidgets::ButtonLabel(*button);
    ASSERT_NE(text, nullptr) << c.scene;
    EXPECT_FALSE(text->text().empty()) << c.scene;
    // Drops whatever the scene played while opening, so the counts below cover the tap alone.
    m.ClearSounds();
    m.Tap(*button);
    EXPECT_EQ(m.t->activeScene(), c.next) << c.scene;
    EXPECT_GE(m.CountSound(c.sound), 1) << c.scene;
    // Play Again must play two sounds, its own and the click. For Main Menu both checks name the
    // same sound, so one playing meets both.
    EXPECT_GE(m.CountSound("Sound/Menu/button_menu_22k"), 1) << c.scene << ": the click";
    if (c.playAgain) {
      EXPECT_FALSE(engine::GetTextBool(m.t->prefs, "Paused")) << c.scene;
      EXPECT_EQ(m.t->prefs.GetInt("numberOfPlayers"), c.players) << c.scene << ": the mode stays";
    } else {
      EXPECT_FALSE(engine::ArrayPrefs::GetBool(m.t->prefs, "SurvivialMode")) << c.scene;
    }
  }
}
