// Every button of the menu, pause and result pages is whole on screen, and the
// pause page's answers a tap, whatever the window's shape; taps still find their
// buttons after the window changes shape.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Stage.h"
#include "game/match/GameOverPPPage.h"
#include "game/match/GameOverPage.h"
#include "game/match/InGameHelpPage.h"
#include "game/match/InGamePage.h"
#include "game/match/InGamePausePage.h"
#include "game/menus/BackButton.h"
#include "game/menus/HelpPage.h"
#include "game/menus/HelpPanel.h"
#include "game/menus/InfoPage.h"
#include "game/menus/KeyboardHelp.h"
#include "game/menus/PassAndPlayPage.h"
#include "game/menus/SecondaryMenuItems.h"
#include "game/menus/SettingsPage.h"
#include "game/menus/SocialMenuItems.h"
#include "game/menus/StatisticsPage.h"
#include "game/menus/TitlePage.h"
#include "menus/MenuTestScenes.h"
#include "support/WindowShapes.h"

using namespace Pindrake;
using menu_test::MenuScenes;

namespace {

using Size = testing_support::WindowShape;
// Two tests below pair each shape with the others, so their work grows with the square of this
// table: five different shapes would give 20 changes.
constexpr auto& kShapes = testing_support::kWindowShapes;
using testing_support::Name;

// The button's corners, in stage points, inside the stage.
void ExpectOnScreen(MenuScenes& m, const engine::ui::Node& b, const std::string& what) {
  const auto& stage = m.root().stage();
  const glm::vec2 half{0.5f * stage.widthPoints(), 0.5f * stage.heightPoints()};
  // Centre and half size are in the node's own units; they become stage points when the corners
  // are mapped below.
  const glm::vec2 c = b.contentCentre(), s = 0.5f * b.contentSize();
  // All four corners are mapped, not just two opposite ones, so a turned or scaled node is judged
  // by where its corners really land.
  for (glm::vec2 corner : {c - s, c + s, glm::vec2(c.x - s.x, c.y + s.y), glm::vec2(c.x + s.x, c.y - s.y)}) {
    const glm::vec2 p = b.LocalToStage(corner);
    // The small slack lets a button lie flush with the edge despite rounding: with a half width of
    // 270, 270.0005 passes and 270.01 fails.
    EXPECT_LE(std::abs(p.x), half.x + 1e-3f) << what;
    EXPECT_LE(std::abs(p.y), half.y + 1e-3f) << what;
  }
}

// Looks at the page's direct children and returns the first match, or null for a page without a
// back button, which callers must check.
BackButton* BackButtonOf(const engine::ui::Node& page) {
  for (auto& child : page.children())
    if (auto* b = dynamic_cast<BackButton*>(child.get())) return b;
  return nullptr;
}

}  // namespace

TEST(WindowShapes, PauseButtonsAreOnScreenAndTheThirdLeadsOn) {
  for (Size size : kShapes) {
    SCOPED_TRACE(Name(size));
    MenuScenes m;
    m.t->screen.width = size.w;
    m.t->screen.height = size.h;
    m.Load("main");
    // The game scene opens on its help page. Tapping the panel leads to the in-game page, which
    // owns the pause button, and the opening messages must pass before that button is tapped.
    m.Tap(m.PageAs<InGameHelpPage>()->helpPanel->Button());
    m.WaitForMessages();
    m.Tap(*m.PageAs<InGamePage>()->pauseButton);
    ASSERT_EQ(m.page(), ZorPageType::InGamePausePage);
    // The page type has already changed, but positions are measured after the page has settled.
    m.Settle();
    auto* pause = m.PageAs<InGamePausePage>();
    ExpectOnScreen(m, *pause->resumeGame, "resume");
    ExpectOnScreen(m, *pause->mainMenu, "main menu");
    ExpectOnScreen(m, *pause->alleyBallSelect, "alley and ball");
    ExpectOnScreen(m, *pause->secondaryMenuItems->settings, "settings");
    ExpectOnScreen(m, *pause->secondaryMenuItems->info, "info");
    m.Tap(*pause->alleyBallSelect);
    m.Settle();
    EXPECT_EQ(m.page(), ZorPageType::AlleyBallSelectPage);
  }
}

TEST(WindowShapes, ResultPageButtonsAreOnScreen) {
  for (Size size : kShapes) {
    SCOPED_TRACE(Name(size));
    // One player and three stand for the two result scenes, which have different page classes and
    // so need their own branches below.
    for (const int players : {1, 3}) {
      MenuScenes m;
      m.t->screen.width = size.w;
      m.t->screen.height = size.h;
      // Written before the load, so the result scene starts with the matching number of players.
      m.t->prefs.SetInt("numberOfPlayers", players);
      m.Load(players == 1 ? "GameOver" : "PassGameOver", players);
      m.Settle();
      if (players == 1) {
        auto* page = m.PageAs<GameOverPage>();
        ASSERT_NE(page, nullptr);
        ExpectOnScreen(m, *page->playAgain, "play again");
        ExpectOnScreen(m, *page->mainMenu, "main menu");
      } else {
        auto* page = m.PageAs<GameOverPPPage>();
        ASSERT_NE(page, nullptr);
        ExpectOnScreen(m, *page->playAgain, "play again");
        ExpectOnScreen(m, *page->mainMenu, "main menu");
      }
    }
  }
}

TEST(WindowShapes, MenuPageButtonsAreOnScreenAndTheHelpPanelClearsTheBackButton) {
  for (Size size : kShapes) {
    SCOPED_TRACE(Name(size));
    MenuScenes m;
    m.t->screen.width = size.w;
    m.t->screen.height = size.h;
    m.Load("MainMenu");
    // The pages are opened below with GoToPage and not through the title's buttons, so the title
    // is recorded by hand as the page to go back to.
    m.root().backRecord().AddBackRecord(ZorPageType::TitlePage);
    auto open = [&](ZorPageType type) {
      m.root().GoToPage(type);
      m.Settle();
      EXPECT_EQ(m.page(), type);
    };
    open(ZorPageType::PassAndPlayPage);
    for (auto* b : {m.PageAs<PassAndPlayPage>()->_2players, m.PageAs<PassAndPlayPage>()->_4players,
                    m.PageAs<PassAndPlayPage>()->secondaryMenuItems->info})
      ExpectOnScreen(m, *b, b->name);
    open(ZorPageType::SettingPage);
    for (auto* b : {m.PageAs<SettingsPage>()->slideButtonMusic, m.PageAs<SettingsPage>()->slideButtonSound,
                    m.PageAs<SettingsPage>()->secondaryMenuItems->info})
      ExpectOnScreen(m, *b, b->name);
    open(ZorPageType::StatisticsPage);
    ExpectOnScreen(m, *m.PageAs<StatisticsPage>()->reset, "reset");
    open(ZorPageType::InfoPage);
    auto* info = m.PageAs<InfoPage>();
    for (auto* b : {info->statistics, info->rateGame, info->socialMenuItems->facebook, info->socialMenuItems->email})
      ExpectOnScreen(m, *b, b->name);
    // What the game is, between the heading and the first button, overlapping neither.
    ASSERT_NE(info->about, nullptr);
    // A side of 1 gives the top edge and -1 the bottom: a node 40 high, centred on 0, yields 20
    // and -20 before mapping to the stage.
    const auto edge = [](const engine::ui::Node& n, float side) {
      return n.LocalToStage(n.contentCentre() + side * 0.5f * n.contentSize()).y;
    };
    for (const auto& line : info->about->children()) {
      ExpectOnScreen(m, *line, "about");
      // With y upwards, the line's top must be below the heading's bottom, and its bottom above
      // the top of the statistics button.
      EXPECT_LT(edge(*line, 1.0f), edge(*info->heading, -1.0f));
      EXPECT_GT(edge(*line, -1.0f), edge(*info->statistics, 1.0f));
    }
    open(ZorPageType::HelpPage);
    auto* help = m.PageAs<HelpPage>();
    for (auto* b : {help->homeButton, help->socialMenuItems->facebook, help->socialMenuItems->email})
      ExpectOnScreen(m, *b, b->name);
    // The keys fit between the panel and the home button.
    ASSERT_NE(help->keyboardHelp, nullptr);
    const auto* keys = help->keyboardHelp;
    // The block's local origin is its middle, so half its height up and down gives its two edges.
    const float keysTop = keys->LocalToStage({0.0f, 0.5f * keys->blockHeight()}).y;
    const float keysBottom = keys->LocalToStage({0.0f, -0.5f * keys->blockHeight()}).y;
    const auto& home = *help->homeButton;
    EXPECT_LE(keysTop, help->helpPanel->Button()
                           .LocalToStage(help->helpPanel->Button().contentCentre() -
                                         0.5f * help->helpPanel->Button().contentSize())
                           .y);
    EXPECT_GE(keysBottom, home.LocalToStage(home.contentCentre() + 0.5f * home.contentSize()).y);
    // The panel's top right corner lies outside the back button.
    const auto& panel = help->helpPanel->Button();
    const glm::vec2 corner = panel.LocalToStage(panel.contentCentre() + 0.5f * panel.contentSize());
    BackButton* back = BackButtonOf(*help);
    ASSERT_NE(back, nullptr);
    const glm::vec2 backBottomLeft =
        back->Button().LocalToStage(back->Button().contentCentre() - 0.5f * back->Button().contentSize());
    // Being left of the button or below it is enough. With the button's bottom left at (200, 400),
    // a corner at (210, 390) passes and one at (210, 410) fails.
    EXPECT_TRUE(corner.x < backBottomLeft.x || corner.y < backBottomLeft.y);
  }
}

TEST(WindowShapes, TitleButtonsOpenTheirPagesAfterTheWindowChangesShape) {
  struct Case {
    const char* what;
    // Null for settings and info, which belong to the title's secondaryMenuItems and cannot be
    // named by a pointer to a TitlePage member.
    engine::ui::Button* TitlePage::*button;
    ZorPageType opens;  // None: the practice scene loads
    bool passAndPlay;
  };
  const Case cases[] = {
      {"play", &TitlePage::play, ZorPageType::AlleyBallSelectPage, false},
      {"vs", &TitlePage::vs, ZorPageType::SurvivalModePage, false},
      {"pass and play", &TitlePage::bowlingWithFriends, ZorPageType::AlleyBallSelectPage, true},
      {"settings", nullptr, ZorPageType::SettingPage, false},
      {"info", nullptr, ZorPageType::InfoPage, false},
      {"practice", &TitlePage::practice, ZorPageType::None, false},  // leaves the menu scene
  };
  for (Size from : kShapes) {
    // One engine per first size, so what the pages load is loaded once.
    MenuScenes m;
    // The screen is assigned as a whole, so its dpi is passed back in to stay unchanged.
    m.t->screen = {from.w, from.h, m.t->screen.dpi};
    m.Load("MainMenu");
    for (Size to : kShapes) {
      if (from.w == to.w && from.h == to.h) continue;
      SCOPED_TRACE(Name(from) + " to " + Name(to));
      for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The title page laid out at the first size, then the window changes.
        m.t->screen = {from.w, from.h, m.t->screen.dpi};
        // The practice case leaves the menu scene. As it is last in the table, this reload happens
        // at most once per new size.
        if (m.t->activeScene() != "MainMenu") m.Load("MainMenu");
        m.root().GoToPage(ZorPageType::TitlePage);
        // Longer than the page transition, so the title is fully laid out at the first size before
        // the window changes.
        m.t.RunFor(2.5f * MenuMain::kTransitionDelay);
        ASSERT_EQ(m.page(), ZorPageType::TitlePage);
        m.t->screen = {to.w, to.h, m.t->screen.dpi};
        m.t.Frames(1);
        auto* title = m.PageAs<TitlePage>();
        ASSERT_NE(title, nullptr);
        // A case without a member pointer is told apart by the page it opens: SettingPage picks
        // settings, otherwise info.
        const engine::ui::Button* b = c.button                              ? title->*c.button
                                      : c.opens == ZorPageType::SettingPage ? title->secondaryMenuItems->settings
                                                                            : title->secondaryMenuItems->info;
        ExpectOnScreen(m, *b, c.what);  // laid out again for the new size
        m.Tap(*b);
        m.t.RunFor(2.5f * MenuMain::kTransitionDelay);
        if (c.opens == ZorPageType::None) {
          EXPECT_EQ(m.t->activeScene(), "Practice");
        } else {
          EXPECT_EQ(m.page(), c.opens);
          // The scene is shared between cases, so "settings", which follows "pass and play", also
          // checks that the flag did not stay set after the return to the title.
          EXPECT_EQ(m.root().PassAndPlay, c.passAndPlay);
        }
      }
    }
  }
}

TEST(WindowShapes, APageOpenWhileTheWindowChangesShapeMovesItsBackButtonIntoTheNewCorner) {
  for (Size from : kShapes) {
    MenuScenes m;
    m.t->screen = {from.w, from.h, m.t->screen.dpi};
    m.Load("MainMenu");
    for (Size to : kShapes) {
      if (from.w == to.w && from.h == to.h) continue;
      SCOPED_TRACE(Name(from) + " to " + Name(to));
      m.t->screen = {from.w, from.h, m.t->screen.dpi};
      // One record is added per round and the back tap at the end uses it, which is why that tap
      // must land on the title.
      m.root().backRecord().AddBackRecord(ZorPageType::TitlePage);
      m.root().GoToPage(ZorPageType::SettingPage);
      m.t.RunFor(2.5f * MenuMain::kTransitionDelay);
      ASSERT_EQ(m.page(), ZorPageType::SettingPage);
      m.t->screen = {to.w, to.h, m.t->screen.dpi};
      m.t.Frames(2);
      // Looked up after the resize frames, so the button measured and tapped is the one now on the
      // page.
      BackButton* back = BackButtonOf(*m.root().currentPage());
      ASSERT_NE(back, nullptr);
      ExpectOnScreen(m, back->Button(), "back");
      const auto& stage = m.root().stage();
      // The right edge is at half the width, so the centre must lie in the rightmost quarter. A
      // button left at x = 240 from a narrow stage would fail on one 1200 wide, where the limit is
      // 300, although it is still on screen.
      EXPECT_GT(back->Button().LocalToStage(back->Button().contentCentre()).x, 0.25f * stage.widthPoints());
      m.Tap(back->Button());
      m.t.RunFor(2.5f * MenuMain::kTransitionDelay);
      EXPECT_EQ(m.page(), ZorPageType::TitlePage);
    }
  }
}
