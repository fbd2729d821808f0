// The menu pages as a player sees them at every window shape and in long and
// wide-glyph languages: a heading on each, no text or button off the screen
// or over another, and the survival card clear of the back button.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Label.h"
#include "engine/ui/Stage.h"
#include "game/alleys/AlleyBallSelectPage.h"
#include "game/common/SaveDataTags.h"
#include "game/menus/BackButton.h"
#include "game/menus/HelpPage.h"
#include "game/menus/InfoPage.h"
#include "game/menus/KeyboardHelp.h"
#include "game/menus/SettingsPage.h"
#include "game/menus/StatisticsPage.h"
#include "game/menus/TitlePage.h"
#include "game/opponents/SurvivalModePage.h"
#include "game/opponents/SurvivalModePanel.h"
#include "game/opponents/SurvivalPosition.h"
#include "menus/MenuTestScenes.h"
#include "menus/PageTidy.h"

using namespace Pindrake;
using menu_test::Box;
using menu_test::BoxOf;
using menu_test::Inside;
using menu_test::MenuScenes;
using menu_test::Overlap;

namespace {

struct Size {
  int w, h;
};
// Phones, tablets, desktop windows, and very tall and very wide ones.
const Size kShapes[] = {{540, 960}, {1280, 720}, {1024, 768}, {768, 1024}, {2520, 1080}, {1080, 2520}};
const char* const kLanguages[] = {"English", "German", "Japanese"};

// Hands the page now on show to the shared check, with a null test first because that check takes
// the page by reference.
void ExpectTidy(MenuScenes& m, const std::string& page) {
  auto* shown = m.root().currentPage();
  ASSERT_NE(shown, nullptr) << page;
  menu_test::ExpectTidy(m.root(), *shown, page);
}

// Finds the heading by node name among the page's direct children. The result is null both when no
// child has the name and when the first one that has it is not a label.
const engine::ui::Label* Heading(MenuScenes& m) {
  for (const auto& child : m.root().currentPage()->children())
    if (child->name == "Heading") return dynamic_cast<const engine::ui::Label*>(child.get());
  return nullptr;
}

const BackButton* BackOf(MenuScenes& m) {
  for (const auto& child : m.root().currentPage()->children())
    if (const auto* b = dynamic_cast<const BackButton*>(child.get())) return b;
  return nullptr;
}

void ExpectHeading(MenuScenes& m, const std::string& key) {
  const auto* heading = Heading(m);
  ASSERT_NE(heading, nullptr) << key;
  EXPECT_EQ(heading->text(), m.root().GetString(key));
  // Needed beside the comparison above: if the language lacked the text, both sides could be empty
  // and still match.
  EXPECT_FALSE(heading->text().empty()) << key << " has no text in this language";
}

// Sets the window size and language in the constructor, before Load, so the pages are built for
// them from the start instead of being changed afterwards.
struct Shaped : MenuScenes {
  Shaped(Size size, const char* language) {
    t->screen.width = size.w;
    t->screen.height = size.h;
    t->device.language = language;
  }
  // Jumps straight to a page without tapping through the menus, and so adds the back record
  // itself. The record names the page that going back should lead to, whatever page is showing at
  // the time.
  void Open(ZorPageType from, ZorPageType type) {
    root().backRecord().AddBackRecord(from);
    root().GoToPage(type);
    Settle();
    ASSERT_EQ(page(), type);
  }
};

std::string Trace(Size s, const char* language) {
  return std::to_string(s.w) + "x" + std::to_string(s.h) + " " + language;
}

}  // namespace

TEST(PageLayout, SettingsInfoStatisticsAndHelpAreHeadedAndTidy) {
  const std::pair<ZorPageType, const char*> pages[] = {{ZorPageType::SettingPage, "HeadingSettings"},
                                                       {ZorPageType::InfoPage, "HeadingInfo"},
                                                       {ZorPageType::StatisticsPage, "MenuStatistics"},
                                                       {ZorPageType::HelpPage, "MenuHelp"}};
  // Six shapes in three languages give 18 runs, each with a fresh fixture so that no page or
  // setting carries over. The trace, such as "540x960 German", tells which run failed.
  for (Size size : kShapes)
    for (const char* language : kLanguages) {
      SCOPED_TRACE(Trace(size, language));
      Shaped m(size, language);
      m.Load("MainMenu");
      m.Settle();
      for (const auto& [type, key] : pages) {
        m.Open(ZorPageType::TitlePage, type);
        ExpectHeading(m, key);
        ExpectTidy(m, key);
      }
      // The keys sit on a panel of their own.
      m.Open(ZorPageType::TitlePage, ZorPageType::HelpPage);
      const auto* keys = m.PageAs<HelpPage>()->keyboardHelp;
      ASSERT_NE(keys, nullptr);
      const Box panel = BoxOf(*keys->background, "keys panel");
      for (const auto* line : keys->lines) {
        // Inside accepts shared edges, so a line may reach right up to the panel's border but not
        // past it.
        EXPECT_TRUE(Inside(BoxOf(*line, line->text()), panel)) << line->text() << " sits outside the keys' panel";
      }
    }
}

TEST(PageLayout, TheAlleyAndBallPageIsHeadedNamesWhatIsInTheMiddleAndIsTidy) {
  for (Size size : kShapes)
    for (const char* language : kLanguages) {
      SCOPED_TRACE(Trace(size, language));
      Shaped m(size, language);
      // Both choices are saved before the scene loads, so the page opens with this alley and ball
      // in the middle and the names can be checked without turning a carousel.
      m.t->prefs.SetInt("AlleyInUse", 5);
      m.t->prefs.SetInt("BowlingBallInUse", 1);
      m.Load("MainMenu");
      m.Settle();
      m.Tap(*m.PageAs<TitlePage>()->play);
      m.t.RunFor(1.0f);
      ASSERT_EQ(m.page(), ZorPageType::AlleyBallSelectPage);
      ExpectHeading(m, "MenuAlleyBallSelect");
      auto* page = m.PageAs<AlleyBallSelectPage>();
      EXPECT_EQ(page->alleyName->text(), m.root().GetString("AlleyMayanTemple"));
      // Skin 1 is the first of the pearl balls.
      EXPECT_EQ(page->ballName->text(), m.root().GetString("BallPearl") + " 1");
      // Stage y grows upwards, so the smaller value means the ball's name stands below the
      // alley's.
      EXPECT_LT(page->ballName->y(), page->alleyName->y());
      ExpectTidy(m, "alley and ball");
    }
}

TEST(PageLayout, TheVsPageSaysWhichChallengerAndDifficultyAndItsCardClearsTheBackButton) {
  for (Size size : kShapes)
    for (const char* language : kLanguages)
      for (const int level : {0, 2, 5}) {
        SCOPED_TRACE(Trace(size, language) + " level " + std::to_string(level));
        Shaped m(size, language);
        m.Load("MainMenu");
        m.Settle();
        SurvivalPosition::Checked(*m.t);
        m.t->prefs.SetInt(SaveDataTags::survivialModeLevel, level);
        m.t->prefs.SetInt(SaveDataTags::survivalDifficulty, 2);
        m.Open(ZorPageType::TitlePage, ZorPageType::SurvivalModePage);
        auto* page = m.PageAs<SurvivalModePage>();
        ASSERT_NE(page->heading, nullptr);
        std::string challenger = m.root().GetString("LabelChallengerOf");
        // Swaps the three characters of each placeholder for its number. If a translation lacks
        // one, find returns npos and replace throws, so the test fails instead of comparing a
        // half-filled heading.
        challenger.replace(challenger.find("{0}"), 3, std::to_string(level + 1));
        challenger.replace(challenger.find("{1}"), 3, "6");
        EXPECT_EQ(page->heading->text(), challenger);
        ASSERT_NE(page->difficulty, nullptr);
        // Only has to occur somewhere in the text, which leaves each language free to put its own
        // words around the difficulty.
        EXPECT_NE(page->difficulty->text().find(m.root().GetString("DifficultyHard")), std::string::npos);
        ExpectTidy(m, "vs");
        // The last panel in the list is the one taken as the front card. Its extent is measured by
        // its background, and ExpectTidy gathers just buttons and labels, so the card's distance
        // from its neighbours is checked separately here.
        const auto* front = page->survivalModePanel.back();
        const Box card = BoxOf(*front->background, "front card");
        const auto* back = BackOf(m);
        ASSERT_NE(back, nullptr);
        EXPECT_FALSE(Overlap(card, BoxOf(back->Button(), "back"))) << "the card lies under the back button";
        EXPECT_FALSE(Overlap(card, BoxOf(*page->difficulty, "difficulty")));
        // The opponent's favourite alley, in the page's language.
        EXPECT_EQ(front->myAlley->text().find(m.root().GetString("LabelAlley")), 0u);
      }
}
