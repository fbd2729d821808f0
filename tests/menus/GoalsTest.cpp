// Goals in play: earned once and kept in the preferences file (one from
// before goals existed loads as nothing earned), announced in a scripted
// game the moment they are reached, and listed on the goals page that the
// title page's star opens.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/ui/Stage.h"
#include "game/common/PreferenceKeys.h"
#include "game/match/GoalRecord.h"
#include "game/match/InGameHelpPage.h"
#include "game/menus/GoalAnnouncer.h"
#include "game/menus/GoalToast.h"
#include "game/menus/GoalsPage.h"
#include "game/menus/HelpPanel.h"
#include "game/menus/SecondaryMenuItems.h"
#include "game/menus/TitlePage.h"
#include "menus/MenuTestScenes.h"

using namespace Pindrake;
using menu_test::MenuScenes;
using Keys = PreferenceKeys;

namespace {

// The process id in the name keeps test programs running side by side out of each other's files.
// Removing the folder first clears what an earlier run with the same id may have left; a folder
// that isn't there is no error.
std::filesystem::path FreshFolder(const std::string& name) {
  auto dir = std::filesystem::temp_directory_path() / ("pindrake-goals-" + name + "-" + std::to_string(::getpid()));
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  return dir;
}

// Sets one bit per goal at its GoalIndex, so the order of the list is lost and a goal named twice
// counts once.
GoalSet SetOf(std::initializer_list<Goal> goals) {
  GoalSet set;
  for (Goal g : goals) set.set(static_cast<size_t>(GoalIndex(g)));
  return set;
}

// Pictures from one atlas share a texture, so the corner and size of the rectangle have to match
// too.
bool SameElement(const engine::ui::AtlasElement& a, const engine::ui::AtlasElement& b) {
  return a.texture == b.texture && a.pixelMin == b.pixelMin && a.pixelSize == b.pixelSize;
}

// Counts log entries that contain the fragment, not how often it occurs in them, and sees just
// what the log still keeps in Recent().
int LogCount(engine::Engine& e, const std::string& fragment) {
  int n = 0;
  for (const auto& entry : e.log.Recent()) n += entry.text.find(fragment) != std::string::npos;
  return n;
}

// Looked up afresh at each call, so a test can ask again after the scene has changed. The result
// can be null.
GoalAnnouncer* Announcer(MenuScenes& m) { return m.root().gameObject().GetComponent<GoalAnnouncer>(); }

// To be called straight after loading a game that opens with its help, since the help page is used
// without a check. Waiting for the messages lets the opening one finish before the first ball.
void CloseHelp(MenuScenes& m) {
  m.Tap(m.PageAs<InGameHelpPage>()->helpPanel->Button());
  m.WaitForMessages();
}

}  // namespace

TEST(GoalRecord, AnOldPreferencesFileLoadsAsNothingEarnedAndEarnedGoalsSurviveASave) {
  const auto dir = FreshFolder("record");
  {
    // The inner scope closes the stream, so the text is on disk before Prefs opens the folder.
    std::ofstream old(dir / "prefs.json");
    old << R"({"Best Score": 187, "Number Of Games Played": 12, "TrackVolume": 0.5})";
  }
  engine::Log log;
  {
    engine::Prefs prefs(log);
    prefs.Open(dir);
    EXPECT_EQ(prefs.GetInt(Keys::bestScore), 187) << "the old file was read";
    EXPECT_TRUE(GoalRecord::Earned(prefs).none());
    // The 12 games in the old file are not carried over; the goal career counts from zero.
    EXPECT_EQ(GoalRecord::Career(prefs).gamesPlayed, 0);
    EXPECT_TRUE(GoalRecord::ToAnnounce(prefs).empty());

    // The set has no order of its own, so the result comes back by goal number: FirstStrike before
    // Turkey, although Turkey is named first here.
    const auto fresh = GoalRecord::Earn(prefs, SetOf({Goal::Turkey, Goal::FirstStrike}));
    EXPECT_EQ(fresh, (std::vector<Goal>{Goal::FirstStrike, Goal::Turkey}));
    // Reached again, with one more: only the new one is earned and queued.
    EXPECT_EQ(GoalRecord::Earn(prefs, SetOf({Goal::FirstStrike, Goal::Score200})), (std::vector<Goal>{Goal::Score200}));
    EXPECT_TRUE(GoalRecord::Earn(prefs, SetOf({Goal::FirstStrike})).empty());
    // Takes the goal off the list of those still to announce but leaves it earned, which the
    // reread below tells apart.
    GoalRecord::Announced(prefs, Goal::FirstStrike);
    GoalCareer career;
    career.gamesPlayed = 4;
    career.alleysBowled = {2, 7};
    career.opponentsBeaten = {"a4a22cc017812b6bac7b1b11286a3646"};
    GoalRecord::StoreCareer(prefs, career);
    ASSERT_TRUE(prefs.Save());
  }
  // A second Prefs on the same folder plays the next run of the program. Three goals are still
  // earned, but only two wait to be announced, since FirstStrike was marked before the save.
  engine::Prefs again(log);
  again.Open(dir);
  EXPECT_EQ(GoalRecord::Earned(again), SetOf({Goal::FirstStrike, Goal::Turkey, Goal::Score200}));
  EXPECT_EQ(GoalRecord::ToAnnounce(again), (std::vector<Goal>{Goal::Turkey, Goal::Score200}));
  const GoalCareer read = GoalRecord::Career(again);
  EXPECT_EQ(read.gamesPlayed, 4);
  EXPECT_EQ(read.alleysBowled, (std::set<int>{2, 7}));
  EXPECT_EQ(read.opponentsBeaten, (std::set<std::string>{"a4a22cc017812b6bac7b1b11286a3646"}));
  std::filesystem::remove_all(dir);
}

TEST(GoalRecord, NumbersThatAreNoGoalAreLeftOut) {
  engine::Log log;
  engine::Prefs prefs(log);
  // Goals are numbered 0 to 19. From this list 3 and 19 remain, 99 and -1 fall outside, and the
  // second 3 sets a bit that is already set.
  prefs.SetString(Keys::goalsEarned, "[3, 99, -1, 3, 19]");
  EXPECT_EQ(GoalRecord::Earned(prefs), SetOf({Goal::FourBagger, Goal::HundredGames}));
}

TEST(Goals, AScriptedGameAnnouncesTheFirstStrikeOnceAndCountsTheGame) {
  MenuScenes m;
  m.Load("main", 1);
  CloseHelp(m);
  // 3 and 4 leave three pins standing, so the frame closes open, with neither a strike nor a spare
  // that could earn something.
  m.Bowl(3);
  m.Bowl(4);
  EXPECT_EQ(LogCount(*m.t, "Goal reached"), 0) << "an open frame reaches nothing";
  m.Bowl(10);
  EXPECT_EQ(LogCount(*m.t, "Goal reached: FirstStrike (\"First Strike\")"), 1);
  auto* announcer = Announcer(m);
  ASSERT_NE(announcer, nullptr);
  m.t.Frames(2);
  ASSERT_NE(announcer->showing(), nullptr) << "the message is on the stage";
  EXPECT_EQ(announcer->showing()->goal(), Goal::FirstStrike);
  EXPECT_EQ(announcer->showing()->title()->text(), "First Strike");
  EXPECT_TRUE(announcer->showing()->visibleInTree());
  // It fits the stage and stays at its top.
  const auto& stage = m.root().stage();
  // The stage has its origin in the middle and y() is the middle of the message, so its top edge
  // is y plus half its height and the stage's top is half the stage height.
  EXPECT_LE(announcer->showing()->y() + 0.5f * announcer->showing()->plateHeight(), 0.5f * stage.heightPoints());
  EXPECT_TRUE(GoalRecord::Earned(m.t->prefs).test(static_cast<size_t>(GoalIndex(Goal::FirstStrike))));
  // Half a second beyond the showing time leaves room for the message to be taken down.
  m.t.RunFor(GoalAnnouncer::kShowSeconds + 0.5f);
  EXPECT_EQ(announcer->showing(), nullptr) << "it goes after a while";
  EXPECT_TRUE(GoalRecord::ToAnnounce(m.t->prefs).empty());

  m.Bowl(10);  // a second strike earns nothing new
  // The open frame and two strikes fill three frames; the other seven take two balls each, which
  // makes 14.
  for (int ball = 0; ball < 14; ++ball) m.Bowl(0);
  ASSERT_TRUE(m.t.RunUntil([&] { return m.t->activeScene() == "GameOver"; }, 15.0f));
  // The count covers the whole game, so it is still 1 after the second strike.
  EXPECT_EQ(LogCount(*m.t, "Goal reached: FirstStrike"), 1);
  EXPECT_EQ(GoalRecord::Career(m.t->prefs).gamesPlayed, 1);
  EXPECT_EQ(GoalRecord::Career(m.t->prefs).alleysBowled, (std::set<int>{0}));
}

TEST(Goals, AGoalOfTheGamesEndIsAnnouncedOnTheResultPage) {
  MenuScenes m;
  // Nine games are already on record, so the one bowled here becomes the tenth.
  m.t->prefs.SetInt(Keys::goalGamesPlayed, 9);
  m.Load("main", 1);
  CloseHelp(m);
  // Twenty balls of one pin make ten open frames and a total of 20, a game without a strike or
  // spare.
  for (int ball = 0; ball < 20; ++ball) m.Bowl(1);
  ASSERT_TRUE(m.t.RunUntil([&] { return m.t->activeScene() == "GameOver"; }, 15.0f));
  // The announcer is fetched at each try and checked before use, because the game's scene has just
  // given way to the result page.
  ASSERT_TRUE(m.t.RunUntil([&] { return Announcer(m) && Announcer(m)->showing(); }, 3.0f));
  EXPECT_EQ(Announcer(m)->showing()->goal(), Goal::TenGames);
  EXPECT_EQ(LogCount(*m.t, "Goal reached: TenGames"), 1);
}

TEST(GoalsPage, TheTitlePagesStarOpensItWithEachGoalReachedOrNot) {
  MenuScenes m;
  GoalRecord::Earn(m.t->prefs, SetOf({Goal::FirstStrike, Goal::Perfect300}));
  // Marking both goals as announced empties the queue, so no message is waiting when the title
  // page opens.
  GoalRecord::Announced(m.t->prefs, Goal::FirstStrike);
  GoalRecord::Announced(m.t->prefs, Goal::Perfect300);
  m.Load("MainMenu");
  m.Settle();
  auto* title = m.PageAs<TitlePage>();
  ASSERT_NE(title, nullptr);
  ASSERT_NE(title->secondaryMenuItems->goals, nullptr);
  m.Tap(*title->secondaryMenuItems->goals);
  m.Settle();
  ASSERT_EQ(m.page(), ZorPageType::GoalsPage);
  auto* page = m.PageAs<GoalsPage>();
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->tally->text(), "2 / 20");

  // Every sheet in turn by the right arrow, round to the first again.
  std::vector<Goal> listed;
  // The tap at the end of each turn goes one sheet on. After kSheets taps the page is back at
  // sheet 0, which is checked below the loop.
  for (int sheet = 0; sheet < GoalsPage::kSheets; ++sheet) {
    SCOPED_TRACE("sheet " + std::to_string(sheet + 1));
    EXPECT_EQ(page->sheetNumber->text(), std::to_string(sheet + 1) + " / " + std::to_string(GoalsPage::kSheets));
    for (const auto& row : page->rows) {
      listed.push_back(row.goal);
      // Just the two goals earned at the start of the test count as reached; the other rows must
      // show the locked badge and the "not yet" text.
      const bool reached = row.goal == Goal::FirstStrike || row.goal == Goal::Perfect300;
      EXPECT_TRUE(SameElement(row.badge->element(),
                              m.root().Element(reached ? GoalBadge(row.goal) : GoalBadgeLocked(row.goal))))
          << GoalName(row.goal);
      EXPECT_EQ(row.status->text(), m.root().GetString(reached ? "LabelGoalEarned" : "LabelGoalNotYet"));
      EXPECT_EQ(row.title->text(), m.root().GetString(GoalTitleKey(row.goal)));
      EXPECT_EQ(row.how->text().empty(), false);
      // Inside the panel.
      EXPECT_GE(row.badge->y() - 0.5f * row.badge->height(), page->background->y() - 0.5f * page->background->size.y);
      EXPECT_LE(row.status->x(), page->background->x() + 0.5f * page->background->size.x);
    }
    m.Tap(*page->next);
  }
  EXPECT_EQ(page->sheet(), 0);
  // Must hold before the loop below indexes the list. With the right length and goal n at place n,
  // no goal is missing, doubled or out of order.
  ASSERT_EQ(listed.size(), static_cast<size_t>(kGoalCount));
  for (int n = 0; n < kGoalCount; ++n) EXPECT_EQ(listed[static_cast<size_t>(n)], Goal(n));
  m.Tap(*page->previous);
  EXPECT_EQ(page->sheet(), GoalsPage::kSheets - 1) << "left from the first goes round to the last";

  m.PressKey(engine::Key::Escape);
  m.Settle();
  EXPECT_EQ(m.page(), ZorPageType::TitlePage);
}

TEST(GoalsPage, EveryBadgeAndItsUnearnedLookAreInTheAtlasAndDiffer) {
  MenuScenes m;
  m.Load("MainMenu");
  // The goals atlas is loaded by hand because the goals page is not opened in this test, and the
  // pictures are looked up through the root.
  ASSERT_TRUE(m.root().LoadAtlas(GoalToast::kAtlas));
  for (int n = 0; n < kGoalCount; ++n) {
    const auto earned = m.root().Element(GoalBadge(Goal(n)));
    const auto locked = m.root().Element(GoalBadgeLocked(Goal(n)));
    EXPECT_GT(earned.pixelSize.x, 0.0f) << GoalName(Goal(n));
    EXPECT_GT(locked.pixelSize.x, 0.0f) << GoalName(Goal(n));
    // Both pictures exist by now, so a goal whose locked look pointed at the earned picture would
    // fail here.
    EXPECT_FALSE(SameElement(earned, locked)) << GoalName(Goal(n));
  }
}
