// The history page as a player reaches and reads it: from the statistics page,
// the list, a game's scoreboard, the charts and the pins, tidy at every window
// shape and in wide-glyph languages, and its export.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/ui/Label.h"
#include "engine/ui/Stage.h"
#include "game/history/BoardMarks.h"
#include "game/history/HistoryCsv.h"
#include "game/history/HistoryPage.h"
#include "game/history/HistoryPinsPanel.h"
#include "game/history/HistoryRow.h"
#include "game/history/HistoryStore.h"
#include "game/history/HistoryTrendsPanel.h"
#include "game/history/HistoryWidgets.h"
#include "game/history/KeptGameCard.h"
#include "game/menus/MenuMain.h"
#include "game/menus/PageNotice.h"
#include "game/menus/StatisticsPage.h"
#include "history/HistoryFixture.h"
#include "menus/MenuTestScenes.h"
#include "menus/PageTidy.h"
#include "support/WindowShapes.h"

using namespace Pindrake;
using namespace history_test;
using menu_test::MenuScenes;

namespace {

// Fifty 7-10 games, then ten of seven-pin spares; the second newest is a survival game.
void KeepFixtureGames(engine::Engine& e) {
  for (int i = 0; i < 60; ++i) {
    KeptGame game = i < 50 ? SevenTenMisses() : SevenPinSpares();
    // The seed is the game's index, so a test can tell which kept game a card shows. Games are
    // added oldest first, so game 59 is the newest and game 58 lands on the list's row 1.
    game.seed = unsigned(i);
    if (i == 58) {
      game.mode = KeptMode::Survival;
      game.opponent = "Bruno";
      // Bruno goes in after the player, who stays the first bowler: on the card, board 0 is the
      // player's and board 1 is Bruno's. His twelve strikes are there to be left out of the
      // player's own figures.
      game.bowlers.push_back({"Bruno", 300, PerfectGame().bowlers.front().balls});
    }
    HistoryStore::Of(e).Keep(game);
  }
}

// The menus loaded, the fixture kept unless `empty`, and the page opened as a player does.
HistoryPage* OpenFromStatistics(MenuScenes& m, bool empty = false) {
  m.Load("MainMenu");
  if (!empty) KeepFixtureGames(*m.t);
  m.root().backRecord().AddBackRecord(ZorPageType::TitlePage);
  m.root().GoToPage(ZorPageType::StatisticsPage);
  m.Settle();
  auto* statistics = m.PageAs<StatisticsPage>();
  // ASSERT macros need a void function, so a page or button that is not there comes back as null,
  // and the callers' ASSERT_NE ends the test before anything is dereferenced.
  if (!statistics || !statistics->history) return nullptr;
  m.Tap(*statistics->history);
  m.Settle();
  return m.PageAs<HistoryPage>();
}

// Searches depth first for a label whose whole text equals `text`. Hidden children are skipped
// with all they hold, but `n` itself is not checked for being visible, so a test that cares must
// check that separately.
bool HasLabel(const engine::ui::Node& n, const std::string& text) {
  if (const auto* l = dynamic_cast<const engine::ui::Label*>(&n); l && l->text() == text) return true;
  for (const auto& child : n.children())
    if (child->visible && HasLabel(*child, text)) return true;
  return false;
}

}  // namespace

TEST(HistoryPage, FromStatisticsTheListOpensAGamesScoreboardAndTheBackKeyClosesIt) {
  MenuScenes m;
  auto* page = OpenFromStatistics(m);
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->heading->text(), m.root().GetString("MenuHistory"));
  ASSERT_EQ(page->rows.size(), HistoryPage::kGamesListed);
  EXPECT_EQ(page->rows[0]->score->text(), "191") << "newest first";
  EXPECT_EQ(page->rows[1]->mode->text(), "Vs Bruno");
  EXPECT_EQ(page->rows[0]->mode->text(), m.root().GetString("HistoryModeSingle"));
  // Row 19 is game 59 - 19 = 40, one of the first fifty, hence 90 rather than 191.
  EXPECT_EQ(page->rows[19]->score->text(), "90");

  m.TapAt(page->rows[1]->LocalToStage({0.0f, 0.0f}));
  ASSERT_NE(page->card, nullptr);
  EXPECT_FALSE(page->gamesList->visible) << "the card takes the list's place";
  const KeptGame& shown = page->card->game();
  EXPECT_EQ(shown.seed, 58u);
  ASSERT_EQ(page->card->marks.size(), 2u) << "both bowlers' boards";
  // The player's board: 9 / every frame, the tenth 9 / X, totals 19 apart.
  std::vector<std::string> marks;
  for (auto* label : page->card->marks[0]) marks.push_back(label->text());
  // Two boxes for each of frames 1 to 9 and three for the tenth: 9 * 2 + 3 = 21, so mark 20 is the
  // fill ball's.
  ASSERT_EQ(marks.size(), 21u);
  EXPECT_EQ(marks[0], "9");
  EXPECT_EQ(marks[1], "/");
  EXPECT_EQ(marks[20], "X");
  ASSERT_EQ(page->card->totals[0].size(), 10u);
  // A spare followed by a 9 is worth 10 + 9 = 19. Nine of those make 171, and the tenth frame's 9
  // + 1 + 10 brings the last total to 191.
  EXPECT_EQ(page->card->totals[0][0]->text(), "19");
  EXPECT_EQ(page->card->totals[0][9]->text(), "191");
  EXPECT_EQ(page->card->totals[1][9]->text(), "300");
  EXPECT_NE(page->card->actionSlot, nullptr);
  // The figures are one label, so the spacing has to match too. First balls: ten 9s and the fill
  // ball's 10 make 100 pins over 11 racks, 9.09, shown as 9.1.
  EXPECT_TRUE(HasLabel(*page->card, m.root().GetString("HistoryStrikes") + ": 1    " +
                                        m.root().GetString("HistorySpares") + ": 10    " +
                                        m.root().GetString("HistoryFirstBall") + ": 9.1"))
      << "the player's figures: one strike in 11 full racks, every spare, 100 pins on first balls";

  m.PressKey(engine::Key::Escape);
  m.Settle();
  EXPECT_EQ(m.page(), ZorPageType::HistoryPage) << "the back key closes the game first";
  EXPECT_EQ(page->card, nullptr);
  EXPECT_TRUE(page->gamesList->visible);
  m.TapAt(page->rows[0]->LocalToStage({0.0f, 0.0f}));
  ASSERT_NE(page->card, nullptr);
  m.Tap(*page->card->close);
  EXPECT_EQ(page->card, nullptr);
  // With no card open, the same key now leaves the page.
  m.PressKey(engine::Key::Escape);
  m.Settle();
  EXPECT_EQ(m.page(), ZorPageType::StatisticsPage);
}

TEST(HistoryPage, TheTabsShowTheFiguresOfTheKeptGames) {
  MenuScenes m;
  auto* page = OpenFromStatistics(m);
  ASSERT_NE(page, nullptr);
  m.Tap(*page->tabs[1]);
  EXPECT_EQ(page->tab(), HistoryPage::Tab::Trends);
  EXPECT_TRUE(page->trends->visible);
  EXPECT_FALSE(page->gamesList->visible);
  // Last 10: a strike in each game's 11 full racks, every spare made, no split left.
  EXPECT_TRUE(HasLabel(*page->trends, "9%"));
  // Were Bruno's balls counted, the strike rate above would be 22 of 122, or 18%, instead of 10 of
  // 110.
  EXPECT_TRUE(HasLabel(*page->trends, "100%"));
  // A dash means there was no chance to count, unlike the 0% expected below, where there were
  // chances and none was made.
  EXPECT_TRUE(HasLabel(*page->trends, "-")) << "no split was left in the last 10";
  // Last 50: 10 strikes of 510 racks, 100 spares of 500 chances, 0 of 400 splits.
  EXPECT_TRUE(HasLabel(*page->trends, "2%"));
  // The last 50 are forty 7-10 games and the ten spare games: 40 * 10 + 10 * 11 = 510 racks. A
  // split left is a missed spare chance as well, which makes 400 + 100 = 500 chances.
  EXPECT_TRUE(HasLabel(*page->trends, "20%"));
  EXPECT_TRUE(HasLabel(*page->trends, "0%"));
  const auto& drawn = page->trends->drawn();
  ASSERT_EQ(drawn.scorePoints.size(), 50u);
  ASSERT_EQ(drawn.averagePoints.size(), 50u);
  // Scores of 90 then 191: the line steps up at game 41, the average climbs over ten games.
  EXPECT_FLOAT_EQ(drawn.scorePoints[39].y, drawn.scorePoints[0].y);
  EXPECT_GT(drawn.scorePoints[40].y, drawn.scorePoints[39].y);
  // The average shares the scores' scale. At point 39 its ten games are all 90s; at point 44 they
  // are five 90s and five 191s, 140.5, still below the score; at point 49 they are all 191s and
  // the lines meet.
  EXPECT_FLOAT_EQ(drawn.averagePoints[39].y, drawn.scorePoints[0].y);
  EXPECT_LT(drawn.averagePoints[44].y, drawn.scorePoints[44].y);
  EXPECT_FLOAT_EQ(drawn.averagePoints[49].y, drawn.scorePoints[49].y);
  for (const auto& p : drawn.scorePoints) {
    EXPECT_GE(p.y, drawn.plotLow.y);
    EXPECT_LE(p.y, drawn.plotHigh.y);
  }
  // Bars stand in pairs, the last 10 before the last 50: 2 and 3 are the spares, 5 the splits of
  // the last 50.
  ASSERT_EQ(drawn.barTops.size(), 6u);
  EXPECT_GT(drawn.barTops[2], drawn.barTops[3]) << "spares: the last 10 above the last 50";
  EXPECT_FLOAT_EQ(drawn.barTops[5], drawn.barBase) << "no split made in the last 50";

  m.Tap(*page->tabs[2]);
  EXPECT_TRUE(page->pins->visible);
  // Of every game kept: the 7 stands after 600 of 610 first balls, the 10 after 500.
  const auto& heat = page->pins->heat();
  // Spots are indexed by pin number less one, so 6 is the 7 pin, 9 the 10 pin and 0 the head pin.
  EXPECT_EQ(heat[6].colour, HistoryWidgets::kHotColour) << "the pin left most often is the hottest";
  EXPECT_EQ(heat[0].colour, HistoryWidgets::kCoolColour) << "the head pin was never left";
  // From cool to hot, green falls and red rises, so a pin in between has more green than the 7 and
  // more red than the head pin.
  EXPECT_GT(heat[9].colour.g, heat[6].colour.g) << "the 10 between them";
  EXPECT_GT(heat[9].colour.r, heat[0].colour.r);
  EXPECT_TRUE(HasLabel(*page->pins, "98%"));
  // 500 of 610 is 82%. Over the last 50 games alone it would be 400 of 510, or 78%, so this also
  // shows that the pins tab takes in all sixty games.
  EXPECT_TRUE(HasLabel(*page->pins, "82%"));
  EXPECT_TRUE(HasLabel(*page->pins, "100/100")) << "the 7 alone, made in every frame of the ten spare games";
  // The rack as the bowler sees it: the 7 back left, the head pin in front.
  EXPECT_LT(heat[6].centre.x, heat[9].centre.x);
  EXPECT_GT(heat[6].centre.y, heat[0].centre.y);
}

TEST(HistoryPage, NothingOverlapsOrLeavesTheScreenAtAnyWindowShape) {
  for (const auto shape : testing_support::kWindowShapes)
    for (const char* language : {"English", "Japanese", "German"}) {
      SCOPED_TRACE(testing_support::Name(shape) + " " + language);
      MenuScenes m;
      // Size and language are set before OpenFromStatistics loads the menus, so the page is built
      // for them from the start. Each case has its own MenuScenes, so nothing carries over.
      m.t->screen.width = shape.w;
      m.t->screen.height = shape.h;
      m.t->device.language = language;
      auto* page = OpenFromStatistics(m);
      ASSERT_NE(page, nullptr);
      const menu_test::Box panel = menu_test::BoxOf(*page->background, "panel");
      const auto& stage = m.root().stage();
      // The stage's origin is its centre, so its edges lie at half its width and height.
      EXPECT_GE(panel.low.y, -0.5f * stage.heightPoints());
      EXPECT_LE(panel.high.x, 0.5f * stage.widthPoints());
      // The chart and the pin spots report positions in their own panel's space; LocalToStage
      // brings them into the space of the background's box.
      const auto inPanel = [&](glm::vec2 local, const engine::ui::Node& n, const char* what) {
        const glm::vec2 p = n.LocalToStage(local);
        EXPECT_TRUE(p.x >= panel.low.x && p.x <= panel.high.x && p.y >= panel.low.y && p.y <= panel.high.y)
            << what << " drawn off the panel";
      };
      for (size_t tab = 0; tab < 3; ++tab) {
        m.Tap(*page->tabs[tab]);
        menu_test::ExpectTidy(m.root(), *page, "tab " + std::to_string(tab));
      }
      const auto& drawn = page->trends->drawn();
      inPanel(drawn.plotLow, *page->trends, "the chart");
      inPanel(drawn.plotHigh, *page->trends, "the chart");
      for (const auto* spots : {&page->pins->heat(), &page->pins->singles()})
        for (const auto& spot : *spots) {
          // The two opposite corners of the square around the spot: if both are on the panel, the
          // whole spot is.
          inPanel(spot.centre - glm::vec2(spot.radius), *page->pins, "a pin spot");
          inPanel(spot.centre + glm::vec2(spot.radius), *page->pins, "a pin spot");
        }
      m.Tap(*page->tabs[0]);
      // Row 1 is the survival game, whose card has two boards to fit instead of one.
      m.TapAt(page->rows[1]->LocalToStage({0.0f, 0.0f}));
      ASSERT_NE(page->card, nullptr);
      menu_test::ExpectTidy(m.root(), *page, "a game's scoreboard");
      m.Tap(*page->card->close);
      m.Tap(*page->exportButton);
      menu_test::ExpectTidy(m.root(), *page, "the export's notice");
    }
}

TEST(HistoryPage, WithNoGamesItSaysHowToKeepOne) {
  MenuScenes m;
  auto* page = OpenFromStatistics(m, true);
  ASSERT_NE(page, nullptr);
  EXPECT_TRUE(page->rows.empty());
  ASSERT_EQ(page->gamesList->children().size(), 1u);
  const auto* note = dynamic_cast<const engine::ui::Label*>(page->gamesList->children().front().get());
  ASSERT_NE(note, nullptr);
  // The label may have wrapped its text, turning spaces into line breaks or adding breaks, so both
  // sides are compared with spaces and breaks taken out.
  const auto words = [](std::string text) {
    std::erase_if(text, [](char c) { return c == ' ' || c == '\n'; });
    return text;
  };
  EXPECT_EQ(words(note->text()), words(m.root().GetString("HistoryNoGames")));
  m.Tap(*page->tabs[1]);
  EXPECT_TRUE(HasLabel(*page->trends, "-")) << "no rate to show";
  menu_test::ExpectTidy(m.root(), *page, "empty trends");
}

TEST(HistoryPage, ExportWritesTheCsvBesideThePreferencesAndSaysWhere) {
  MenuScenes m;
  auto* page = OpenFromStatistics(m);
  ASSERT_NE(page, nullptr);
  m.Tap(*page->exportButton);
  const auto file = m.t->prefs.file().parent_path() / kHistoryCsvName;
  ASSERT_TRUE(std::filesystem::exists(file));
  std::ifstream in(file);
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // Compared with a fresh HistoryCsv of the same store, so this checks what reaches the disk; the
  // format itself is HistoryCsvTest's concern.
  EXPECT_EQ(text, HistoryCsv(HistoryStore::Of(*m.t).history()));
  const PageNotice* notice = nullptr;
  // The notice is looked for by name among the page's direct children; a node of another type
  // under that name would give null and fail the check below.
  for (const auto& child : page->children())
    if (child->name == PageNotice::kName) notice = dynamic_cast<const PageNotice*>(child.get());
  ASSERT_NE(notice, nullptr);
  ASSERT_NE(notice->detail(), nullptr);
  EXPECT_EQ(notice->detail()->text(), file.string());
}
