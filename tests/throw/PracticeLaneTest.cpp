// The practice lane: the pin picker over the real lane, balls thrown with real
// physics, and the chosen pins stood again after every ball.
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Stage.h"
#include "game/match/GameState.h"
#include "game/match/InGamePausePage.h"
#include "game/menus/MenuMain.h"
#include "game/menus/PinIndicatorSelector.h"
#include "game/menus/PracticePage.h"
#include "game/throw/PracticeBowlingBallController.h"
#include "game/throw/PractisePinManager.h"
#include "throw/PracticeTestScene.h"

using Pindrake::PinNumberToggle;
using practice_tests::PracticeLane;

namespace {

constexpr const char* kRemove = "Sound/Menu/remove_pin_22k";
constexpr const char* kPlace = "Sound/Menu/place_pin_22k";
constexpr float kStartNearLeftEdge = 19.0f;
// Together with the start of 19, this aim puts the ball in the gutter within the three seconds the
// gutter test allows.
constexpr float kAimTowardsLeftEdge = -20.0f;

// Which pictures the toggle shows up and held down.
bool Shows(PracticeLane& s, PinNumberToggle& toggle, const char* up, const char* down) {
  auto same = [&](const engine::ui::Sprite& sprite, const char* name) {
    // Compares the corner of the picture's pixel rectangle, not its name, so two elements sharing
    // a corner would count as the same picture.
    return sprite.element().pixelMin == s.root().Element(name).pixelMin;
  };
  return same(toggle.upSprite(), up) && same(toggle.downSprite(), down);
}

// True only if each pin has both gravity and collisions. A false result therefore means at least
// one pin lacks one of them, not that the whole rack is off.
bool PhysicsOn(PracticeLane& s) {
  for (auto* pin : s.lane.pins) {
    auto* body = pin->GetComponent<engine::Rigidbody>();
    if (!body->useGravity() || !body->detectCollisions()) return false;
  }
  return true;
}

}  // namespace

TEST(PracticePicker, OpensFullSizeWithTheGamePausedAndTapsTakeAPinAwayAndBack) {
  PracticeLane s;
  ASSERT_NE(s.picker(), nullptr);
  EXPECT_TRUE(s.state->IsPaused());
  EXPECT_FALSE(s.picker()->scaledDown());
  // Toggles are numbered from 1 and the lane's pins from 0, so toggle 5 works pins[4].
  auto& five = *s.picker()->toggle(5);
  EXPECT_TRUE(Shows(s, five, "ButtonPinIndicator", "ButtonDownPinIndicator"));

  s.ClearSounds();
  s.TapPin(5);
  // Enabled means the pin is taken away, which is why a fresh picker has its toggles Disabled.
  EXPECT_EQ(five.toggleState(), PinNumberToggle::ToggleState::Enabled);
  EXPECT_TRUE(Shows(s, five, "ButtonDownPinIndicator", "ButtonDownPinIndicator"));
  EXPECT_EQ(s.CountSound(kRemove), 1);
  EXPECT_FALSE(s.lane.pins[4]->activeSelf());
  EXPECT_TRUE(s.lane.pins[3]->activeSelf()) << "only pin 5 goes";

  s.TapPin(5);
  EXPECT_EQ(five.toggleState(), PinNumberToggle::ToggleState::Disabled);
  EXPECT_TRUE(Shows(s, five, "ButtonPinIndicator", "ButtonDownPinIndicator"));
  EXPECT_EQ(s.CountSound(kPlace), 1);
  // Still one from the first tap: putting a pin back must not play the removal sound too.
  EXPECT_EQ(s.CountSound(kRemove), 1);
  EXPECT_TRUE(s.lane.pins[4]->activeSelf());
}

TEST(PracticePicker, MinimisedItIgnoresTheNumbersKeepsTheLooksAndReopensOnlyOnATapOnIt) {
  PracticeLane s;
  auto* picker = s.picker();
  s.TapPin(3);
  s.Done();
  ASSERT_TRUE(picker->scaledDown());
  EXPECT_FALSE(s.state->IsPaused());
  EXPECT_FALSE(picker->done()->visible);
  const auto* triangle = picker->pinTriangle();
  const float halfScreen = 0.5f * s.root().stage().widthPoints();
  // Stage x is zero at mid-screen. At half scale the left edge is a quarter of the full width from
  // the centre: a triangle 200 wide would have its centre at 60 - halfScreen and its edge at 10 -
  // halfScreen.
  EXPECT_NEAR(triangle->LocalToStage(triangle->contentCentre()).x - 0.25f * triangle->width(), 10.0f - halfScreen, 1.0f)
      << "half size, 10 points from the left edge";
  EXPECT_FLOAT_EQ(picker->pinContainer()->scale.x, 0.5f);
  EXPECT_TRUE(Shows(s, *picker->toggle(3), "ButtonDownPinIndicator", "ButtonDownPinIndicator"));
  // The same raised picture for up and down, so pressing a number on the small rack shows no
  // reaction. While open, the down picture differs.
  EXPECT_TRUE(Shows(s, *picker->toggle(5), "ButtonPinIndicator", "ButtonPinIndicator"));

  // A touch that begins beside the triangle and ends on it is a swipe, not a tap.
  const glm::vec2 centre = triangle->LocalToStage(triangle->contentCentre());
  // A full unscaled height from the centre. The small triangle reaches only about a quarter of
  // that, so the touch starts well outside it.
  const glm::vec2 beside = centre + glm::vec2(0.0f, triangle->height());
  s.Touch(static_cast<int>(engine::InputEvent::Type::TouchDown), beside);
  s.Touch(static_cast<int>(engine::InputEvent::Type::TouchMove), centre);
  s.Touch(static_cast<int>(engine::InputEvent::Type::TouchUp), centre);
  // The same wait as after the real tap below, which is long enough for the picker to reopen.
  // Still being small here is therefore a real result.
  s.t.RunFor(0.4f);
  EXPECT_TRUE(picker->scaledDown());
  EXPECT_FALSE(s.state->IsPaused());

  // A tap on a number of the small rack is a tap on the rack: it opens again
  // and the pin stays as it was.
  s.ClearSounds();
  s.TapPin(5);
  s.t.RunFor(0.4f);
  EXPECT_EQ(s.CountSound(kRemove) + s.CountSound(kPlace), 0);
  // One menu click for the reopening, and neither pin sound: the tap went to the rack and not to
  // the number under it.
  EXPECT_EQ(s.CountSound("Sound/Menu/button_menu_22k"), 1);
  EXPECT_TRUE(s.lane.pins[4]->activeSelf());
  EXPECT_EQ(picker->toggle(5)->toggleState(), PinNumberToggle::ToggleState::Disabled);
  EXPECT_FALSE(picker->scaledDown());
  EXPECT_TRUE(s.state->IsPaused());
  EXPECT_TRUE(picker->done()->visible);
  EXPECT_FLOAT_EQ(picker->pinContainer()->scale.x, 1.0f);
  EXPECT_TRUE(Shows(s, *picker->toggle(5), "ButtonPinIndicator", "ButtonDownPinIndicator"));
  EXPECT_TRUE(Shows(s, *picker->toggle(3), "ButtonDownPinIndicator", "ButtonDownPinIndicator"));
}

TEST(PracticePicker, EnterPressesDoneWithoutAlsoThrowing) {
  PracticeLane s;
  auto* picker = s.picker();
  s.TapPin(7);
  s.ClearSounds();
  auto press = [&] {
    s.t->input.Push({engine::InputEvent::Type::KeyDown, 0, {}, engine::Key::Return});
    // Holds the key over several frames, so it can still be down once the picker has closed and
    // the game runs again. That is when it could be taken for a throw.
    s.t.Frames(3);
    s.t->input.Push({engine::InputEvent::Type::KeyUp, 0, {}, engine::Key::Return});
    s.t.RunFor(0.5f);
  };
  press();
  EXPECT_TRUE(picker->scaledDown());
  EXPECT_FALSE(s.state->IsPaused());
  EXPECT_FALSE(picker->done()->visible);
  EXPECT_EQ(s.CountSound("Sound/Menu/button_menu_22k"), 1) << "Done's own click";
  // Checked after the key is released as well, so neither the press nor the release may launch the
  // ball.
  EXPECT_FALSE(s.ball->ForcesApplied()) << "the key that pressed Done did not throw as well";
  EXPECT_FALSE(s.lane.pins[6]->activeSelf()) << "the chosen pins stay chosen";
  EXPECT_EQ(picker->toggle(7)->toggleState(), PinNumberToggle::ToggleState::Enabled);
}

TEST(PracticeLane, PinsTakenAwayStayAwayAndAPinPutBackStandsOnItsSpotAtTheNextReStand) {
  PracticeLane s;
  s.TapPin(5);
  s.TapPin(1);
  s.Done();
  // Two balls, because the choice has to survive repeated re-stands and not only the first.
  for (int ball = 0; ball < 2; ++ball) {
    s.Throw(0.0f, 0.0f);
    // An assertion, since the checks below mean nothing if the pins have not been stood again.
    ASSERT_TRUE(s.RunUntilRestood()) << "ball " << ball;
    EXPECT_FALSE(s.lane.pins[0]->activeSelf());
    EXPECT_FALSE(s.lane.pins[4]->activeSelf());
    for (int pin : {2, 3, 4, 6, 7, 8, 9, 10}) EXPECT_TRUE(s.OnItsSpot(pin)) << "pin " << pin << " after ball " << ball;
  }

  // Reopen and put pin 5 back: it shows at once, and stands on its spot after the next ball.
  const auto* triangle = s.picker()->pinTriangle();
  // A tap on the small rack reopens it. The numbers ignore taps until then, so this must come
  // before pin 5 is tapped.
  s.TapAt(triangle->LocalToStage(triangle->contentCentre()));
  s.t.RunFor(0.4f);
  s.TapPin(5);
  EXPECT_TRUE(s.lane.pins[4]->activeSelf());
  s.Done();
  s.Throw(kStartNearLeftEdge, 0.0f);
  ASSERT_TRUE(s.RunUntilRestood());
  EXPECT_TRUE(s.OnItsSpot(5));
  // Pin 1 was not put back, so returning pin 5 must not bring the whole rack back with it.
  EXPECT_FALSE(s.lane.pins[0]->activeSelf());
}

TEST(PracticeLane, AGutterBallSwitchesThePinsPhysicsOffAndTheReStandOnWithNothingCounted) {
  PracticeLane s;
  // Nonzero starting counts, so that both an added gutter ball and a counter set back to zero
  // would show at the end.
  s.t->prefs.SetInt("Number of Gutters", 3);
  s.t->prefs.SetInt("Game Gutters", 2);
  s.Done();
  s.ClearSounds();
  s.Throw(kStartNearLeftEdge, kAimTowardsLeftEdge);
  // Waits for the gutter itself, because the switched-off state can only be seen before the
  // re-stand turns physics on again.
  ASSERT_TRUE(s.t.RunUntil([&] { return s.ball->isInGutter(); }, 3.0f));
  EXPECT_TRUE(s.pins->isDisabled());
  EXPECT_FALSE(PhysicsOn(s));
  EXPECT_EQ(s.CountSound("Sound/InGame/bowling_ball_gutter"), 1);
  ASSERT_TRUE(s.RunUntilRestood());
  EXPECT_FALSE(s.pins->isDisabled());
  EXPECT_TRUE(PhysicsOn(s));
  for (int pin = 1; pin <= 10; ++pin) EXPECT_TRUE(s.OnItsSpot(pin)) << "pin " << pin;
  EXPECT_EQ(s.t->prefs.GetInt("Number of Gutters"), 3);
  EXPECT_EQ(s.t->prefs.GetInt("Game Gutters"), 2);
}

TEST(PracticeLane, ThreePinsChosenAndAllKnockedSoundAsThree) {
  PracticeLane s;
  // Takes seven pins away and leaves 1, 2 and 3.
  for (int pin = 4; pin <= 10; ++pin) s.TapPin(pin);
  s.Done();
  s.ClearSounds();
  s.Throw(0.0f, 0.0f);
  ASSERT_TRUE(s.t.RunUntil([&] { return s.CountSound("Sound/InGame/pin_hit_3") > 0; }, 6.0f))
      << "the crash of three falling pins";
  // If the seven missing pins were counted as fallen, the crash would sound like seven to ten pins
  // and one of these would have played.
  EXPECT_EQ(s.CountSound("Sound/InGame/pin_hit_10") + s.CountSound("Sound/InGame/pin_hit_5-7"), 0);
  ASSERT_TRUE(s.RunUntilRestood());
  for (int pin = 1; pin <= 3; ++pin) EXPECT_TRUE(s.OnItsSpot(pin));
}

TEST(PracticePage, PauseAndResumeByKeyOrButtonComeBackToTheLaneAsItWas) {
  struct Case {
    const char* name;
    bool pauseByKey, resumeByKey, pickerOpen;
  };
  // The four cases cover each pairing of key or button for pausing and resuming, with the picker
  // open in two and put away in two.
  const Case cases[] = {{"key, back key, rack put away", true, true, false},
                        {"button, Resume, rack put away", false, false, false},
                        {"button, back key, picker open", false, true, true},
                        {"key, Resume, picker open", true, false, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PracticeLane s;
    s.TapPin(4);
    s.TapPin(9);
    if (!c.pickerOpen) s.Done();
    // The open picker pauses the game by itself, so the state before the pause page differs
    // between the cases.
    ASSERT_EQ(s.state->IsPaused(), c.pickerOpen);
    // Copied by value before pausing, to be compared exactly afterwards. Position and scale tell
    // whether the rack came back small or full size.
    const glm::vec2 rackAt = s.picker()->pinContainer()->position;
    const glm::vec2 rackScale = s.picker()->pinContainer()->scale;

    if (c.pauseByKey) {
      s.t->input.Push({engine::InputEvent::Type::KeyDown, 0, {}, engine::Key::Escape});
      s.t.Frames(1);
      // Released before the resume step, so that the second Escape arrives as a new press.
      s.t->input.Push({engine::InputEvent::Type::KeyUp, 0, {}, engine::Key::Escape});
    } else {
      const auto* pause = s.page()->pauseButton();
      s.TapAt(pause->LocalToStage(pause->contentCentre()));
    }
    s.t.RunFor(0.4f);
    ASSERT_EQ(s.root().currentPageType(), Pindrake::ZorPageType::InGamePausePage);
    // The practice page has to stay in the back record while the pause page is shown, since that
    // is where resuming returns to.
    EXPECT_TRUE(s.root().backRecord().DoesStackContain(Pindrake::ZorPageType::Practice));
    EXPECT_TRUE(s.state->IsPaused());
    EXPECT_FALSE(s.lane.pins[3]->activeSelf()) << "the rack stays as chosen under the pause page";

    if (c.resumeByKey) {
      s.t->input.Push({engine::InputEvent::Type::KeyDown, 0, {}, engine::Key::Escape});
      s.t.Frames(1);
      s.t->input.Push({engine::InputEvent::Type::KeyUp, 0, {}, engine::Key::Escape});
    } else {
      // The cast gives null if some other page is current, and the assertion stops the case before
      // the button is used.
      auto* pausePage = dynamic_cast<Pindrake::InGamePausePage*>(s.root().currentPage());
      ASSERT_NE(pausePage, nullptr);
      s.TapAt(pausePage->resumeGame->LocalToStage(pausePage->resumeGame->contentCentre()));
    }
    s.t.RunFor(0.4f);
    ASSERT_EQ(s.root().currentPageType(), Pindrake::ZorPageType::Practice);
    // The picker is asked for afresh after resuming, and no pointer from before the pause is used,
    // so the test holds even if the page is built again.
    ASSERT_NE(s.picker(), nullptr);
    EXPECT_EQ(s.state->IsPaused(), c.pickerOpen) << "play goes on unless the picker was open";
    EXPECT_EQ(s.picker()->scaledDown(), !c.pickerOpen);
    EXPECT_EQ(s.picker()->done()->visible, c.pickerOpen);
    EXPECT_EQ(s.picker()->pinContainer()->position, rackAt);
    EXPECT_EQ(s.picker()->pinContainer()->scale, rackScale);
    for (int pin = 1; pin <= 10; ++pin) {
      // The lane and the picker must agree: a pin that is off the deck has its toggle Enabled, and
      // the eight others stand with theirs Disabled.
      const bool away = pin == 4 || pin == 9;
      EXPECT_EQ(s.lane.pins[size_t(pin - 1)]->activeSelf(), !away) << "pin " << pin;
      EXPECT_EQ(s.picker()->toggle(pin)->toggleState(),
                away ? PinNumberToggle::ToggleState::Enabled : PinNumberToggle::ToggleState::Disabled)
          << "pin " << pin;
    }
    auto& nine = *s.picker()->toggle(9);
    EXPECT_TRUE(Shows(s, nine, "ButtonDownPinIndicator", "ButtonDownPinIndicator")) << "pin 9 looks taken away";
    auto& eight = *s.picker()->toggle(8);
    EXPECT_TRUE(c.pickerOpen ? Shows(s, eight, "ButtonPinIndicator", "ButtonDownPinIndicator")
                             : Shows(s, eight, "ButtonPinIndicator", "ButtonPinIndicator"))
        << "a pin on the rack: live while open, frozen while put away";
  }
}
