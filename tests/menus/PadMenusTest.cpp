// The menus with a game controller alone: the ring walks to any button with
// the D-pad, A presses it as a tap would, B goes back, and the carousel turns
// with the pad's sideways steps.
#include <gtest/gtest.h>

#include "engine/ui/UISystem.h"
#include "game/alleys/AlleyBallSelectItems.h"
#include "game/alleys/AlleyBallSelectPage.h"
#include "game/alleys/BowlingBallCoverFlow.h"
#include "game/menus/BackButton.h"
#include "game/menus/InfoPage.h"
#include "game/menus/PassAndPlayPage.h"
#include "game/menus/SecondaryMenuItems.h"
#include "game/menus/TitlePage.h"
#include "menus/MenuTestScenes.h"

using namespace Pindrake;
using menu_test::MenuScenes;
using engine::PadButton;

namespace {

struct PadMenus : MenuScenes {
  engine::ui::PadFocus& focus() { return t->System<engine::ui::UISystem>().padFocus(); }

  void Plug() {
    t->input.Push(engine::InputEvent{engine::InputEvent::Type::PadAdded});
    t.Frames(1);
  }
  // Down and up are pushed with frames between them, so the menus see a press and then a release,
  // not both at once. The same event is reused, which keeps the button equal on both.
  void Press(PadButton b) {
    engine::InputEvent e{engine::InputEvent::Type::PadDown};
    e.padButton = b;
    t->input.Push(e);
    t.Frames(2);
    e.type = engine::InputEvent::Type::PadUp;
    t->input.Push(e);
    t.Frames(2);
  }
  // D-pad steps towards `target` until the ring is on it; false if it never gets there.
  bool RingTo(const engine::ui::Button& target) {
    // Each step closes the larger of the two gaps between the button centres, and a tie goes to
    // the vertical. With d = (30, -80) the vertical gap is larger and negative, so the step is
    // DpadDown. The limit of 24 steps, which includes the press that only shows the ring, stops a
    // ring that circles or is stuck from hanging the test.
    for (int steps = 0; steps < 24; ++steps) {
      const engine::ui::Button* on = focus().focused();
      if (on == &target) return true;
      if (!on) {
        Press(PadButton::DpadDown);  // the first press only shows the ring
        continue;
      }
      const glm::vec2 d = engine::ui::PadFocus::CentreOf(target) - engine::ui::PadFocus::CentreOf(*on);
      Press(std::abs(d.x) > std::abs(d.y) ? (d.x > 0 ? PadButton::DpadRight : PadButton::DpadLeft)
                                          : (d.y > 0 ? PadButton::DpadUp : PadButton::DpadDown));
    }
    // Looked at once more because the last press of the loop may have landed on the target.
    return focus().focused() == &target;
  }
  // A failed ASSERT_TRUE leaves only this helper, not the test that called it, so callers check
  // the page themselves afterwards. Settle lets the slide to the next page end before anything
  // else is pressed.
  void Choose(const engine::ui::Button& target) {
    ASSERT_TRUE(RingTo(target)) << "the ring never reached the button on " << PageTypeName(page());
    EXPECT_TRUE(focus().showing());
    Press(PadButton::A);
    Settle();
  }
  void Back() {
    Press(PadButton::B);
    Settle();
  }
  engine::ui::Button* BackButtonOfPage() {
    // Looks only at the page's direct children and hands out the inner button, which is the node
    // the ring can be compared with. A page without a back button gives null.
    for (auto& child : root().currentPage()->children())
      if (auto* b = dynamic_cast<BackButton*>(child.get())) return &b->Button();
    return nullptr;
  }
};

}  // namespace

TEST(PadMenus, EveryMenuPageIsReachedWithThePadAndLeftByBOrItsBackButton) {
  PadMenus m;
  m.Load("MainMenu");
  m.Settle();
  m.Plug();
  ASSERT_EQ(m.page(), ZorPageType::TitlePage);
  // Both rounds share one fixture, so the first has to end on the title page for the second to
  // start there. The whole walk is made once with B and once by moving the ring to the back
  // button.
  for (bool byB : {true, false}) {
    SCOPED_TRACE(byB ? "B" : "back button");
    // Takes the page that should follow, which proves that the way back leads to where the page
    // was opened from and not just away from it.
    auto leave = [&](ZorPageType expected) {
      if (byB) {
        m.Back();
      } else {
        auto* b = m.BackButtonOfPage();
        ASSERT_NE(b, nullptr) << PageTypeName(m.page());
        m.Choose(*b);
      }
      EXPECT_EQ(m.page(), expected);
    };
    m.Choose(*m.PageAs<TitlePage>()->bowlingWithFriends);
    ASSERT_EQ(m.page(), ZorPageType::AlleyBallSelectPage);
    m.Choose(*dynamic_cast<AlleyBallSelectItemsMultiplayer*>(m.PageAs<AlleyBallSelectPage>()->buttonSet)->okay);
    ASSERT_EQ(m.page(), ZorPageType::PassAndPlayPage);
    // Pass and play was opened from the alley and ball page, so two steps back are needed to reach
    // the title.
    leave(ZorPageType::AlleyBallSelectPage);
    leave(ZorPageType::TitlePage);
    m.Choose(*m.PageAs<TitlePage>()->play);
    ASSERT_EQ(m.page(), ZorPageType::AlleyBallSelectPage);
    leave(ZorPageType::TitlePage);
    m.Choose(*m.PageAs<TitlePage>()->vs);
    ASSERT_EQ(m.page(), ZorPageType::SurvivalModePage);
    leave(ZorPageType::TitlePage);
    m.Choose(*m.PageAs<TitlePage>()->secondaryMenuItems->settings);
    ASSERT_EQ(m.page(), ZorPageType::SettingPage);
    leave(ZorPageType::TitlePage);
    m.Choose(*m.PageAs<TitlePage>()->secondaryMenuItems->info);
    ASSERT_EQ(m.page(), ZorPageType::InfoPage);
    m.Choose(*m.PageAs<InfoPage>()->statistics);
    ASSERT_EQ(m.page(), ZorPageType::StatisticsPage);
    leave(ZorPageType::InfoPage);
    m.Choose(*m.PageAs<InfoPage>()->help);
    ASSERT_EQ(m.page(), ZorPageType::HelpPage);
    leave(ZorPageType::InfoPage);
    leave(ZorPageType::TitlePage);
    // Each step back must use up the record its step forward left; a leftover entry would send a
    // later B to the wrong page.
    EXPECT_TRUE(m.root().backRecord().backRecordOrder.empty());
  }
}

TEST(PadMenus, TheRingShowsOnlyWhileThePadIsInUseAndATouchHidesIt) {
  PadMenus m;
  m.Load("MainMenu");
  m.Settle();
  m.Plug();
  auto& ui = m.t->System<engine::ui::UISystem>();
  const auto quads = [&] { return ui.drawList().quads.size(); };
  // Counted with the pad plugged in but the ring still hidden, so any difference later comes from
  // the ring alone.
  const size_t without = quads();
  EXPECT_FALSE(m.focus().showing());
  m.Press(PadButton::DpadDown);
  ASSERT_TRUE(m.focus().showing());
  EXPECT_EQ(m.page(), ZorPageType::TitlePage) << "the press that shows the ring presses nothing";
  EXPECT_EQ(quads(), without + 8) << "two frames of four bars round the button";
  // Stage y runs from minus half the height at the bottom, so this is two points above the lower
  // edge.
  m.TapAt({0.0f, -0.5f * m.root().stage().heightPoints() + 2.0f});  // a finger on an empty corner
  EXPECT_FALSE(m.focus().showing());
  EXPECT_EQ(quads(), without);
}

TEST(PadMenus, TheBallCarouselTurnsWithThePadWhileUpAndDownStillMoveTheRing) {
  PadMenus m;
  m.Load("MainMenu");
  m.Settle();
  m.Plug();
  m.Choose(*m.PageAs<TitlePage>()->play);
  ASSERT_EQ(m.page(), ZorPageType::AlleyBallSelectPage);
  // Extra time beyond the page slide, so the carousel is at rest before its index is read;
  // otherwise a late turn could pass for the pad's doing.
  m.t.RunFor(1.5f);
  auto* balls = m.t->FindObjectOfType<BowlingBallCoverFlow>();
  ASSERT_NE(balls, nullptr);
  const int before = balls->currentHeadIndex();
  const engine::ui::Button* ringOn = m.focus().focused();
  m.Press(PadButton::DpadRight);
  m.t.RunFor(1.5f);
  EXPECT_NE(balls->currentHeadIndex(), before) << "the carousel turned";
  EXPECT_EQ(m.focus().focused(), ringOn) << "the sideways step left the ring where it was";
  // The set of buttons depends on how the page was opened: play brings the title set with its
  // start button, while bowling with friends brings the multiplayer set with okay.
  auto* start = dynamic_cast<AlleyBallSelectItemsTitle*>(m.PageAs<AlleyBallSelectPage>()->buttonSet)->start;
  EXPECT_TRUE(m.RingTo(*start)) << "up and down reach the page's buttons";
}
