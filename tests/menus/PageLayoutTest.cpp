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

using namespace Pindrake;
using menu_test::MenuScenes;

namespace {

struct Size {
  int w, h;
};
// Phones, tablets, desktop windows, and very tall and very wide ones.
const Size kShapes[] = {{540, 960}, {1280, 720}, {1024, 768}, {768, 1024}, {2520, 1080}, {1080, 2520}};
const char* const kLanguages[] = {"English", "German", "Japanese"};

struct Box {
  std::string what;
  glm::vec2 low, high;  // stage points
  bool panel = false;   // text may lie on it
};

bool Inside(const Box& inner, const Box& outer) {
  return inner.low.x >= outer.low.x && inner.high.x <= outer.high.x && inner.low.y >= outer.low.y &&
         inner.high.y <= outer.high.y;
}

Box BoxOf(const engine::ui::Node& n, const std::string& what) {
  const glm::vec2 c = n.contentCentre(), s = 0.5f * n.contentSize();
  const glm::vec2 a = n.LocalToStage(c - s), b = n.LocalToStage(c + s);
  return {what, glm::min(a, b), glm::max(a, b)};
}

bool Overlap(const Box& a, const Box& b) {
  constexpr float kSlack = 0.5f;  // points: boxes that only touch are fine
  return a.low.x + kSlack < b.high.x && b.low.x + kSlack < a.high.x && a.low.y + kSlack < b.high.y &&
         b.low.y + kSlack < a.high.y;
}

// Every shown label with text and every button; a button's own label goes with it.
void Collect(const engine::ui::Node& n, std::vector<Box>& out) {
  if (!n.visible || n.alpha <= 0.0f) return;
  if (const auto* b = dynamic_cast<const engine::ui::Button*>(&n)) {
    out.push_back(BoxOf(*b, "button " + b->name));
    // A panel that answers a tap anywhere on it (the help panel) carries text.
    out.back().panel = b->name == "BackgroundPanel";
    return;
  }
  if (const auto* l = dynamic_cast<const engine::ui::Label*>(&n); l && !l->text().empty())
    out.push_back(BoxOf(*l, "label \"" + l->text() + "\""));
  for (const auto& child : n.children()) Collect(*child, out);
}

void ExpectTidy(MenuScenes& m, const std::string& page) {
  SCOPED_TRACE(page);
  auto* shown = m.root().currentPage();
  ASSERT_NE(shown, nullptr);
  std::vector<Box> boxes;
  Collect(*shown, boxes);
  const auto& stage = m.root().stage();
  const glm::vec2 half{0.5f * stage.widthPoints(), 0.5f * stage.heightPoints()};
  for (const Box& b : boxes) {
    EXPECT_TRUE(b.low.x >= -half.x - 1e-3f && b.low.y >= -half.y - 1e-3f && b.high.x <= half.x + 1e-3f &&
                b.high.y <= half.y + 1e-3f)
        << b.what << " leaves the screen";
  }
  for (size_t i = 0; i < boxes.size(); ++i)
    for (size_t j = i + 1; j < boxes.size(); ++j)
      if (!(boxes[i].panel && Inside(boxes[j], boxes[i])) && !(boxes[j].panel && Inside(boxes[i], boxes[j]))) {
        EXPECT_FALSE(Overlap(boxes[i], boxes[j])) << boxes[i].what << " and " << boxes[j].what << " overlap";
      }
}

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
  EXPECT_FALSE(heading->text().empty()) << key << " has no text in this language";
}

struct Shaped : MenuScenes {
  Shaped(Size size, const char* language) {
    t->screen.width = size.w;
    t->screen.height = size.h;
    t->device.language = language;
  }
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
        EXPECT_TRUE(Inside(BoxOf(*line, line->text()), panel)) << line->text() << " sits outside the keys' panel";
      }
    }
}

TEST(PageLayout, TheAlleyAndBallPageIsHeadedNamesWhatIsInTheMiddleAndIsTidy) {
  for (Size size : kShapes)
    for (const char* language : kLanguages) {
      SCOPED_TRACE(Trace(size, language));
      Shaped m(size, language);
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
        challenger.replace(challenger.find("{0}"), 3, std::to_string(level + 1));
        challenger.replace(challenger.find("{1}"), 3, "6");
        EXPECT_EQ(page->heading->text(), challenger);
        ASSERT_NE(page->difficulty, nullptr);
        EXPECT_NE(page->difficulty->text().find(m.root().GetString("DifficultyHard")), std::string::npos);
        ExpectTidy(m, "vs");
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
