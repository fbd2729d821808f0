// The title and pass-and-play pages: what each button writes before its game
// scene loads (through the alley and ball page), and where the buttons for
// pages still to come lead.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>

#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/ui/Stage.h"
#include "game/alleys/AlleyBallSelectItems.h"
#include "game/alleys/AlleyBallSelectPage.h"
#include "game/common/SaveDataTags.h"
#include "game/menus/BackButton.h"
#include "game/menus/InfoPage.h"
#include "game/menus/PageNotice.h"
#include "game/menus/PassAndPlayPage.h"
#include "game/menus/PlaceholderPage.h"
#include "game/menus/SaveFolderNotice.h"
#include "game/menus/SecondaryMenuItems.h"
#include "game/menus/TitlePage.h"
#include "game/opponents/SurvivalModePage.h"
#include "game/scenes/GameScenes.h"
#include "menus/MenuTestScenes.h"

using namespace Pindrake;
using menu_test::MenuScenes;

namespace {

// Marks every set-up key so a test sees which ones a button wrote.
void MarkSetUpKeys(engine::Prefs& prefs) {
  // These marks differ from what the cases below expect a button to write: 1 to 4 players, "true"
  // or "false", and survival 0. A key still holding its mark was therefore not written.
  prefs.SetInt(SaveDataTags::numberOfPlayers, 99);
  prefs.SetString(SaveDataTags::paused, "unset");
  prefs.SetInt(SaveDataTags::survivialMode, 7);
}

// Returns void because ASSERT_EQ needs that; a failed assertion ends this helper and is reported,
// but the calling test goes on.
void OpenTitle(MenuScenes& m) {
  m.Load("MainMenu");
  m.Settle();
  ASSERT_EQ(m.page(), ZorPageType::TitlePage);
}

using Press = std::function<engine::ui::Button*(MenuScenes&)>;

// The title's pass-and-play button, the alley and ball page's Okay, then the
// button for a number of players.
Press ThroughPassAndPlay(engine::ui::Button* PassAndPlayPage::*players) {
  // The pages do not exist when the table of cases is built, so the function keeps a pointer to a
  // member, by value, and applies it once the page is open.
  return [players](MenuScenes& m) -> engine::ui::Button* {
    m.Tap(*m.PageAs<TitlePage>()->bowlingWithFriends);
    m.Settle();
    // The title button sets this flag before the alley and ball page opens. EXPECT is used since
    // ASSERT cannot return from a function with a result.
    EXPECT_TRUE(m.root().PassAndPlay);
    auto* select = m.PageAs<AlleyBallSelectPage>();
    // The page's set of buttons depends on how it was reached. A wrong page or another set gives
    // null here, which the caller's ASSERT_NE turns into a failure instead of a crash.
    auto* set = select ? dynamic_cast<AlleyBallSelectItemsMultiplayer*>(select->buttonSet) : nullptr;
    if (!set) return nullptr;
    m.Tap(*set->okay);
    m.Settle();
    auto* page = m.PageAs<PassAndPlayPage>();
    return page ? page->*players : nullptr;
  };
}

// The title's Play, then Start on the alley and ball page.
engine::ui::Button* ThroughPlay(MenuScenes& m) {
  m.Tap(*m.PageAs<TitlePage>()->play);
  m.Settle();
  auto* select = m.PageAs<AlleyBallSelectPage>();
  // Reached from Play, the page must carry the title's set, which has a Start button. The button
  // is returned untapped, so the caller can do something before the game loads.
  auto* set = select ? dynamic_cast<AlleyBallSelectItemsTitle*>(select->buttonSet) : nullptr;
  return set ? set->start : nullptr;
}

}  // namespace

TEST(TitlePage, EachGameButtonWritesItsSetUpAndLoadsItsScene) {
  struct Case {
    const char* name;
    Press press;  // taps through to the game's button
    int players;
    const char* paused;
    int survival;  // 7: left as it was
    const char* scene;
  };
  const Case cases[] = {
      {"play: a single game", ThroughPlay, 1, "true", 0, "main"},
      {"pass and play, 2", ThroughPassAndPlay(&PassAndPlayPage::_2players), 2, "true", 0, "main"},
      {"pass and play, 3", ThroughPassAndPlay(&PassAndPlayPage::_3players), 3, "true", 0, "main"},
      {"pass and play, 4", ThroughPassAndPlay(&PassAndPlayPage::_4players), 4, "true", 0, "main"},
      {"practice", [](MenuScenes& m) { return m.PageAs<TitlePage>()->practice; }, 1, "false", 7, "Practice"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MenuScenes m;
    OpenTitle(m);
    // Marked after the title has opened and before the first tap, so whatever is read at the end
    // was written on the way from the title to the game.
    MarkSetUpKeys(m.t->prefs);
    // The path stops one tap short of the game. For "pass and play, 3" it taps the title button
    // and Okay, then returns _3players.
    engine::ui::Button* button = c.press(m);
    ASSERT_NE(button, nullptr);
    m.Tap(*button);
    // The keys are read once the scene has become active, within a second. For three players they
    // go from 99, "unset" and 7 to 3, "true" and 0; practice leaves the 7.
    ASSERT_TRUE(m.t.RunUntil([&] { return m.t->activeScene() == c.scene; }, 1.0f));
    EXPECT_EQ(m.t->prefs.GetInt(SaveDataTags::numberOfPlayers), c.players);
    EXPECT_EQ(m.t->prefs.GetString(SaveDataTags::paused), c.paused);
    EXPECT_EQ(m.t->prefs.GetInt(SaveDataTags::survivialMode), c.survival);
    // One start sound is expected however many taps the path took: one for practice, two for play,
    // three for pass and play.
    EXPECT_EQ(m.CountSound("Sound/Menu/start_game_22k"), 1);
  }
}

TEST(TitlePage, BackingOutOfPassAndPlayMakesALaterPlayASingleGame) {
  MenuScenes m;
  OpenTitle(m);
  m.Tap(*m.PageAs<TitlePage>()->bowlingWithFriends);
  m.Settle();
  ASSERT_EQ(m.page(), ZorPageType::AlleyBallSelectPage);
  ASSERT_TRUE(m.root().PassAndPlay);
  m.PressKey(engine::Key::Escape);
  m.Settle();
  ASSERT_EQ(m.page(), ZorPageType::TitlePage);
  EXPECT_FALSE(m.root().PassAndPlay);
  // Escape must use up the record made on the way in, or a later back press would have a stale
  // page to return to.
  EXPECT_TRUE(m.root().backRecord().backRecordOrder.empty());
  // ThroughPlay gives null unless the page shows the title's set, so this also proves that the
  // abandoned pass-and-play choice no longer decides the buttons.
  engine::ui::Button* start = ThroughPlay(m);
  ASSERT_NE(start, nullptr) << "Play now offers Start, not Okay";
  m.Tap(*start);
  ASSERT_TRUE(m.t.RunUntil([&] { return m.t->activeScene() == "main"; }, 1.0f));
  EXPECT_EQ(m.t->prefs.GetInt(SaveDataTags::numberOfPlayers), 1);
}

TEST(TitlePage, VsLeadsToTheSurvivalPageAndBackAndPracticeOpensThePracticeLane) {
  MenuScenes m;
  OpenTitle(m);
  m.Tap(*m.PageAs<TitlePage>()->vs);
  m.Settle();
  ASSERT_EQ(m.page(), ZorPageType::SurvivalModePage);
  auto* survival = m.PageAs<SurvivalModePage>();
  ASSERT_NE(survival, nullptr);
  EXPECT_FALSE(survival->survivalModePanel.empty());
  m.PressKey(engine::Key::Escape);
  m.Settle();
  ASSERT_EQ(m.page(), ZorPageType::TitlePage);

  // The game's own scenes: the button opens the practice lane, whose help
  // leads to the practice page.
  testing_support::TestEngine game;
  Pindrake::RegisterGameScenes(*game);
  ASSERT_TRUE(game->LoadSceneImmediately("MainMenu"));
  game.RunFor(0.5f);
  auto* title = dynamic_cast<TitlePage*>(MenuMain::instance(*game)->currentPage());
  ASSERT_NE(title, nullptr);
  // The handler is called directly, with no pointer involved. The title pointer belongs to the
  // menu scene, so it is not used again after this call.
  title->HandlePracticeButtonRelease();
  game.RunFor(0.5f);
  ASSERT_EQ(game->activeScene(), "Practice");
  ASSERT_EQ(MenuMain::instance(*game)->currentPageType(), ZorPageType::InGameHelp);
  MenuMain::instance(*game)->currentPage()->BackKeyPressed();
  game.RunFor(0.5f);
  EXPECT_EQ(MenuMain::instance(*game)->currentPageType(), ZorPageType::Practice);
  // Covers the whole run of this second engine, from the menu scene through the practice lane.
  EXPECT_EQ(game->log.CountOfType(engine::LogType::Error), 0u);
}

TEST(TitlePage, ArtAndButtonsStayOnScreenWithoutOverlapInEveryWindowShape) {
  const glm::ivec2 sizes[] = {{540, 960}, {960, 540}, {768, 1024}, {1080, 2400}, {2520, 1080}};
  for (glm::ivec2 size : sizes) {
    SCOPED_TRACE(testing::Message() << size.x << "x" << size.y);
    MenuScenes m;
    // The size is set before the scene loads, so the title's first layout is already for this
    // shape.
    m.t->screen.width = size.x;
    m.t->screen.height = size.y;
    OpenTitle(m);
    auto* title = m.PageAs<TitlePage>();
    const auto& stage = m.root().stage();
    struct Box {
      glm::vec2 min, max;
    };
    auto box = [](const engine::ui::Node& n) {
      // The centre is mapped to the stage and the half size is multiplied by the world scale: a
      // 200 by 100 node at scale 0.5 reaches 50 and 25 points from its centre. This holds for
      // nodes that are not rotated.
      const glm::vec2 c = n.LocalToStage(n.contentCentre()), half = 0.5f * n.contentSize() * n.worldScale();
      return Box{c - half, c + half};
    };
    const engine::ui::Node* nodes[] = {title->picture,
                                       title->banner,
                                       title->logo,
                                       title->play,
                                       title->vs,
                                       title->bowlingWithFriends,
                                       title->practice,
                                       title->secondaryMenuItems->settings,
                                       title->secondaryMenuItems->info};
    for (const auto* n : nodes) {
      const Box b = box(*n);
      // The stage's origin is in its middle with y upwards, so the edges lie at plus and minus
      // half its size.
      EXPECT_GE(b.min.x, -stage.widthPoints() / 2) << n->name;
      EXPECT_LE(b.max.x, stage.widthPoints() / 2) << n->name;
      EXPECT_GE(b.min.y, -stage.heightPoints() / 2) << n->name;
      EXPECT_LE(b.max.y, stage.heightPoints() / 2) << n->name;
    }
    // The picture ends above the top row of buttons; the name stays on its banner.
    EXPECT_GT(box(*title->picture).min.y, box(*title->play).max.y);
    EXPECT_LT(box(*title->logo).max.x, box(*title->banner).max.x);
    EXPECT_LT(box(*title->logo).max.y, box(*title->banner).max.y);
  }
}

TEST(TitlePage, EveryMenuPageIsReachedByTouchAndLeftByItsBackButtonAndTheBackKey) {
  MenuScenes m;
  OpenTitle(m);
  auto tap = [&](engine::ui::Button& b) {
    m.Tap(b);
    m.Settle();
  };
  auto backButton = [&] {
    for (auto& child : m.root().currentPage()->children())
      if (auto* b = dynamic_cast<BackButton*>(child.get())) return &b->Button();
    // The cast gives both returns the same type, Button*, which the lambda's deduced return type
    // requires.
    return static_cast<engine::ui::Button*>(nullptr);
  };
  // The assertion inside leaves this lambda alone; the page check after it is then skipped, and
  // the test continues.
  auto leave = [&](bool byKey, ZorPageType expected) {
    if (byKey) {
      m.PressKey(engine::Key::Escape);
      m.Settle();
    } else {
      auto* b = backButton();
      ASSERT_NE(b, nullptr) << PageTypeName(m.page());
      tap(*b);
    }
    EXPECT_EQ(m.page(), expected);
  };
  // Both passes run on the same scene, so the second starts with whatever history the first left
  // behind. The check at the end of the pass makes sure that is nothing.
  for (bool byKey : {false, true}) {
    SCOPED_TRACE(byKey ? "back key" : "back button");
    tap(*m.PageAs<TitlePage>()->bowlingWithFriends);
    ASSERT_EQ(m.page(), ZorPageType::AlleyBallSelectPage);
    tap(*dynamic_cast<AlleyBallSelectItemsMultiplayer*>(m.PageAs<AlleyBallSelectPage>()->buttonSet)->okay);
    ASSERT_EQ(m.page(), ZorPageType::PassAndPlayPage);
    // Back goes one page at a time in reverse order: pass and play, alley and ball, title.
    leave(byKey, ZorPageType::AlleyBallSelectPage);
    leave(byKey, ZorPageType::TitlePage);
    tap(*m.PageAs<TitlePage>()->play);
    ASSERT_EQ(m.page(), ZorPageType::AlleyBallSelectPage);
    leave(byKey, ZorPageType::TitlePage);
    tap(*m.PageAs<TitlePage>()->secondaryMenuItems->settings);
    ASSERT_EQ(m.page(), ZorPageType::SettingPage);
    leave(byKey, ZorPageType::TitlePage);
    tap(*m.PageAs<TitlePage>()->secondaryMenuItems->info);
    ASSERT_EQ(m.page(), ZorPageType::InfoPage);
    tap(*m.PageAs<InfoPage>()->statistics);
    ASSERT_EQ(m.page(), ZorPageType::StatisticsPage);
    leave(byKey, ZorPageType::InfoPage);
    tap(*m.PageAs<InfoPage>()->help);
    ASSERT_EQ(m.page(), ZorPageType::HelpPage);
    leave(byKey, ZorPageType::InfoPage);
    leave(byKey, ZorPageType::TitlePage);
    EXPECT_TRUE(m.root().backRecord().backRecordOrder.empty());
  }
}

TEST(TitlePage, ASecondGameOnTheSameSaveFolderSaysOnScreenThatNothingWillBeSaved) {
  for (bool taken : {true, false}) {
    SCOPED_TRACE(taken ? "folder held by another game" : "folder free");
    const auto dir = testing_support::MakeTempDir("pindrake-taken");
    {
      // The inner block ends the lives of both games' preferences before the folder is deleted
      // below.
      engine::Log otherLog;
      engine::Prefs other(otherLog);  // the game already running
      if (taken) other.Open(dir);
      MenuScenes m;
      // The order decides who owns the folder: the other game opened it first, so this one must
      // come up read-only. In the second pass nobody holds it.
      m.t->prefs.Open(dir);
      ASSERT_EQ(m.t->prefs.readOnly(), taken);
      for (const char* scene : {"MainMenu", "main"}) {
        SCOPED_TRACE(scene);
        m.Load(scene);
        const PageNotice* notice = nullptr;
        for (const auto& child : m.root().currentPage()->children())
          if (child->name == SaveFolderNotice::kName) notice = dynamic_cast<const PageNotice*>(child.get());
        if (!taken) {
          EXPECT_EQ(notice, nullptr);
          continue;
        }
        ASSERT_NE(notice, nullptr);
        std::string shown = notice->text()->text();
        std::replace(shown.begin(), shown.end(), '\n', ' ');  // broken onto two lines at a space
        EXPECT_EQ(shown, m.root().GetString(SaveFolderNotice::kTextKey));
        // The plate is centred on y. On a stage 960 points high the bottom is at -480, so a plate
        // 60 high at y = -440 ends at -470 and passes.
        EXPECT_GT(notice->y() - 0.5f * notice->plateHeight(), -0.5f * m.root().stage().heightPoints()) << "on screen";
      }
    }
    std::filesystem::remove_all(dir);
  }
}
