/*
 * Checks how the menu root changes pages: which changes slide and which are immediate, what the
 * back key and back button do, and what each scene opens with. The tests load a scene through
 * MenuScenes, mostly let the opening slide settle, then act and compare the page type, its
 * position, the played sounds or the preferences. The sound record keeps growing until it is
 * cleared, so tests that check a single action clear it just before acting.
 */
#include <gtest/gtest.h>

#include "engine/Prefs.h"
#include "engine/ui/Stage.h"
#include "game/match/GameState.h"
#include "game/match/InGameHelpPage.h"
#include "game/match/InGamePage.h"
#include "game/menus/BackButton.h"
#include "game/menus/HelpPanel.h"
#include "game/menus/PlaceholderPage.h"
#include "game/menus/SecondaryMenuItems.h"
#include "menus/MenuTestScenes.h"

using namespace Pindrake;
using menu_test::MenuScenes;

namespace {

// The game scene after its help page, with the let's-bowl message played out.
void IntoPlay(MenuScenes& m) {
  m.Load("main");
  // The help page covers the game at first, and its button leads into play. The cast result is
  // used unchecked, so "main" must open on the help page.
  m.Tap(m.PageAs<InGameHelpPage>()->helpPanel->Button());
  m.WaitForMessages();
}

// Looks only at the page's direct children and returns the first match, or null when there is
// none. The page keeps ownership.
BackButton* FindBackButton(engine::ui::Node& page) {
  for (auto& child : page.children())
    if (auto* back = dynamic_cast<BackButton*>(child.get())) return back;
  return nullptr;
}

}  // namespace

TEST(PageFramework, GoingToThePageAlreadyShownChangesNothingAndPlaysNothing) {
  for (const char* scene : {"MainMenu", "GameOver", "main"}) {
    MenuScenes m;
    m.Load(scene);
    m.Settle();
    const ZorPageType type = m.page();
    // The pointer is kept as well as the type, so replacing the page with a new one of the same
    // type would also fail.
    ZorPage* page = m.root().currentPage();
    ASSERT_NE(page, nullptr) << scene;
    m.ClearSounds();
    m.root().GoToPage(type);
    m.t.Frames(10);
    EXPECT_EQ(m.root().currentPage(), page) << scene;
    EXPECT_EQ(m.page(), type) << scene;
    EXPECT_TRUE(m.Sounds().empty()) << scene;
  }
}

TEST(PageFramework, MenuPagesSlideOutAndInWhilePagesOverAGameChangeAtOnce) {
  MenuScenes m;
  m.Load("MainMenu");
  m.Settle();
  ZorPage* title = m.root().currentPage();
  m.ClearSounds();
  m.root().GoToPage(ZorPageType::SettingPage);
  // The current page type changes only when the old page has left, not when GoToPage is called.
  EXPECT_EQ(m.page(), ZorPageType::TitlePage) << "the old page leaves first";
  m.t.Frames(3);
  EXPECT_GT(title->x(), 0.0f) << "moving out to the right";
  // Long enough for the switch to have happened but too short for the new page to arrive, so its x
  // is still above zero here and reaches zero only after Settle.
  m.t.RunFor(MenuMain::kTransitionDelay);
  ASSERT_EQ(m.page(), ZorPageType::SettingPage);
  const float entering = m.root().currentPage()->x();
  EXPECT_GT(entering, 0.0f) << "coming in from the right";
  m.Settle();
  EXPECT_FLOAT_EQ(m.root().currentPage()->x(), 0.0f);
  // Comparing the whole list fixes the order too: out first, then in, and no other sound.
  EXPECT_EQ(m.Sounds(), (std::vector<std::string>{"Sound/Menu/slideout_22k", "Sound/Menu/slidein_22k"}));

  // The same fixture moves on to the game scene, whose pages follow the other transition rule.
  IntoPlay(m);
  ASSERT_EQ(m.page(), ZorPageType::InGamePage);
  m.Tap(*m.PageAs<InGamePage>()->pauseButton);
  EXPECT_EQ(m.page(), ZorPageType::InGamePausePage) << "the in-game page goes at once";
  EXPECT_GT(m.root().currentPage()->x(), 0.0f) << "and the pause page slides in";
  m.Settle();
  m.root().GoToPage(ZorPageType::InGamePage);
  EXPECT_EQ(m.page(), ZorPageType::InGamePausePage) << "leaving the pause page always slides";
  m.Settle();
  EXPECT_EQ(m.page(), ZorPageType::InGamePage);
}

// Each block builds its own fixture, so a quit request, a paused game or stored preferences cannot
// leak into the next one.
TEST(PageFramework, TheBackKeyActsByPage) {
  {
    MenuScenes m;
    m.Load("MainMenu");
    m.PressKey(engine::Key::Escape);
    EXPECT_FALSE(m.t->quitRequested()) << "not while the title page slides in";
    m.Settle();
    m.PressKey(engine::Key::Escape);
    EXPECT_TRUE(m.t->quitRequested()) << "the title page quits";
  }
  {
    MenuScenes m;
    IntoPlay(m);
    m.PressKey(engine::Key::Escape);
    EXPECT_EQ(m.page(), ZorPageType::InGamePausePage);
    EXPECT_TRUE(IsGamePaused(*m.t)) << "the pause page pauses, whichever way it opened";
    m.Settle();
    m.PressKey(engine::Key::Escape);
    m.Settle();
    EXPECT_EQ(m.page(), ZorPageType::InGamePage);
    EXPECT_FALSE(IsGamePaused(*m.t));
    m.root().SetPageVisible(false);
    m.PressKey(engine::Key::Escape);
    EXPECT_EQ(m.page(), ZorPageType::InGamePage) << "a hidden page ignores the key";
  }
  {
    MenuScenes m;
    m.Load("main");
    // No Settle here: the help page must answer the key straight after loading, and the change
    // must be done within the two frames PressKey runs.
    m.PressKey(engine::Key::Escape);
    EXPECT_EQ(m.page(), ZorPageType::InGamePage) << "the help page's exit";
    EXPECT_TRUE(m.controller()->animPlaying) << "and the let's-bowl message";
  }
  for (const char* scene : {"GameOver", "PassGameOver"}) {
    MenuScenes m;
    m.Load(scene, 2);
    m.Settle();
    m.PressKey(engine::Key::Escape);
    EXPECT_EQ(m.t->activeScene(), "MainMenu") << scene;
  }
}

TEST(PageFramework, BackButtonSitsTopRightAndWithNothingPushedLeadsToTheTitlePage) {
  MenuScenes m;
  m.Load("MainMenu");
  // Goes to the page without adding a back record, which is the empty case the button must handle.
  m.root().GoToPage(ZorPageType::SurvivalModePage);
  m.Settle();
  ASSERT_NE(m.root().currentPage(), nullptr);
  BackButton* back = FindBackButton(*m.root().currentPage());
  ASSERT_NE(back, nullptr);
  const auto& stage = m.root().stage();
  const float w = back->Button().width(), h = back->Button().height();
  EXPECT_GT(w, 0.0f);
  // Stage x is zero in the middle, so half the width is the right edge. A button 40 wide has its
  // centre 22 inside that edge, which leaves a margin of 2.
  EXPECT_FLOAT_EQ(back->x(), stage.widthPoints() / 2 - 0.55f * w);
  EXPECT_FLOAT_EQ(back->y(), stage.heightPoints() / 2 - h);
  m.ClearSounds();
  m.Tap(back->Button());
  m.Settle();
  EXPECT_EQ(m.page(), ZorPageType::TitlePage);
  EXPECT_EQ(m.CountSound("Sound/Menu/back_22k"), 1);
}

TEST(PageFramework, SecondaryRowIsCentredAndRemembersItsPage) {
  MenuScenes m;
  m.Load("MainMenu");
  m.Settle();
  // The row sits on the title page but is told StatisticsPage, so the record checked below can
  // only come from this argument and not from the page on show.
  auto* row = m.root().currentPage()->Add<SecondaryMenuItems>(
      m.root(), ZorPageType::StatisticsPage, std::initializer_list<SecondaryItems>{SecondaryItems::Settings, SecondaryItems::Info});
  ASSERT_NE(row->settings, nullptr);
  ASSERT_NE(row->info, nullptr);
  const float w = row->settings->width();
  // The centres lie 1.1 widths apart, which leaves a tenth of a width between the two buttons.
  EXPECT_FLOAT_EQ(row->settings->x(), -0.55f * w);
  EXPECT_FLOAT_EQ(row->info->x(), 0.55f * w);
  EXPECT_FLOAT_EQ(row->info->y(), 0.0f);
  m.ClearSounds();
  m.Tap(*row->info);
  m.Settle();
  EXPECT_EQ(m.page(), ZorPageType::InfoPage);
  EXPECT_EQ(m.root().backRecord().Peak(), ZorPageType::StatisticsPage);
  EXPECT_EQ(m.CountSound("Sound/Menu/button_menu_22k"), 1) << "the click still sounds after the page change";
}

TEST(PageFramework, FirstRunSetsBothVolumesToHalfOnlyOnce) {
  MenuScenes m;
  m.Load("MainMenu");
  EXPECT_FLOAT_EQ(m.t->prefs.GetFloat("TrackVolume"), 0.5f);
  EXPECT_FLOAT_EQ(m.t->prefs.GetFloat("SFXVolume"), 0.5f);
  // The flag reads true once the first run has been handled, so true means the defaults are
  // already in place.
  EXPECT_TRUE(engine::ArrayPrefs::GetBool(m.t->prefs, "FirstTimePlaying"));
  EXPECT_TRUE(m.t->prefs.HasKey("SurvivalOrdering")) << "the survival order is set up at start";
  // A value other than the default, because a second set-up would put 0.5 back and show up after
  // the next load.
  m.t->prefs.SetFloat("TrackVolume", 0.2f);
  m.Load("GameOver");
  EXPECT_FLOAT_EQ(m.t->prefs.GetFloat("TrackVolume"), 0.2f);
  EXPECT_FLOAT_EQ(m.t->prefs.GetFloat("SFXVolume"), 0.5f);
}

TEST(PageFramework, EachSceneOpensOnItsPageWithItsMusic) {
  struct Case {
    const char* scene;
    int players;
    ZorPageType page;
    const char* music;
  };
  const Case cases[] = {
      {"MainMenu", 1, ZorPageType::TitlePage, "Music/MenuMusic"},
      {"main", 1, ZorPageType::InGameHelp, "Music/GameMusic"},
      {"GameOver", 1, ZorPageType::GameOver, "Music/MenuMusic"},
      {"PassGameOver", 3, ZorPageType::GameOverPP, "Music/MenuMusic"},
  };
  for (auto& c : cases) {
    MenuScenes m;
    m.Load(c.scene, c.players);
    m.Settle();
    EXPECT_EQ(m.page(), c.page) << c.scene;
    // The sounds are not cleared after loading, so a count of one means the music started during
    // the load or the slide, and did not start twice.
    EXPECT_EQ(m.CountSound(c.music), 1) << c.scene;
  }
}
