/*
 * Exercises the 2D stage through its public behaviour: touches on buttons, tweens on nodes, and
 * the choice of points per pixel for a window. Button tests push raw screen touches through the
 * engine's input queue and read back the order in which handlers ran. Tween tests run the engine
 * for set times and look at where the node ended. The resolution tests need no engine and compare
 * tables of window sizes with the scale each should get.
 */
#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/ResolutionLevels.h"
#include "engine/ui/UISystem.h"
#include "support/TestEngine.h"

using namespace engine;
using namespace engine::ui;

namespace {

AtlasElement Element(float w, float h) {
  AtlasElement e;
  e.texture = "Atlases/Test.png";
  e.pixelSize = {w, h};
  e.atlasSize = {256, 256};
  return e;
}

// A 540 x 960 screen is the "_Scale2" level: 270 x 480 points, 2 pixels a point.
glm::vec2 PixelsFor(glm::vec2 stagePoint) { return stagePoint * 2.0f + glm::vec2(270, 480); }

struct Fixture {
  testing_support::TestEngine t;
  // Refers into the engine owned by t, so t must be declared before it.
  UISystem& ui = t->System<UISystem>();
  std::vector<std::string> calls;
  Button* button = nullptr;
  Fixture() {
    // 80 x 40 points (160 x 80 pixels at resource scale 2), centred at (50, 100).
    button = ui.stage().Add<Button>(Element(160, 80), Element(160, 80), 2.0f);
    button->SetPosition(50, 100);
    // The handlers capture this and append to calls, so a fixture has to stay where it was built.
    // Handlers are added as first, then second, and the tests expect that order.
    button->AddReleaseHandler([this](Button&) { calls.push_back("first"); });
    button->AddReleaseHandler([this](Button&) { calls.push_back("second"); });
    button->AddPressHandler([this](Button&) { calls.push_back("press"); });
  }
  void Touch(InputEvent::Type type, glm::vec2 stagePoint) {
    // The centre (50, 100) becomes pixel (370, 680).
    t->input.Push({type, 0, PixelsFor(stagePoint)});
    t.Frames(2);  // a down and an up each need their own frame
  }
};

}  // namespace

TEST(UIButton, ReleaseHandlersRunInOrderOnlyForATouchThatBeganAndEndedOnIt) {
  struct Case {
    const char* what;
    glm::vec2 begin, end;
    std::vector<std::string> expect;
  };
  // The button spans x from 10 to 90 and y from 80 to 120. So (80, 110) is still inside, while x =
  // 91 misses by a single point.
  const Case cases[] = {
      {"inside to inside", {50, 100}, {80, 110}, {"press", "first", "second"}},
      {"inside, dragged off", {50, 100}, {200, 100}, {"press"}},
      {"outside, dragged on", {200, 100}, {50, 100}, {}},
      {"just outside the edge", {91, 100}, {91, 100}, {}},
  };
  for (auto& c : cases) {
    Fixture f;
    f.Touch(InputEvent::Type::TouchDown, c.begin);
    f.Touch(InputEvent::Type::TouchMove, c.end);
    f.Touch(InputEvent::Type::TouchUp, c.end);
    // The press handler runs on the down itself, so a touch later dragged off still leaves "press"
    // behind. One that begins outside leaves nothing, even if it ends on the button.
    EXPECT_EQ(f.calls, c.expect) << c.what;
    EXPECT_FALSE(f.button->pressed()) << c.what;
  }
}

TEST(UIButton, NoTouchReachesTheStageWhileInputIsOffAndANewSceneTurnsItOn) {
  Fixture f;
  f.ui.SetInputEnabled(false);
  f.Touch(InputEvent::Type::TouchDown, {50, 100});
  f.Touch(InputEvent::Type::TouchUp, {50, 100});
  EXPECT_TRUE(f.calls.empty());
  f.t->RegisterScene("next", [](Engine&) {});
  // Loading a scene turns input back on, so one that left it off cannot lock the next.
  f.t->LoadSceneImmediately("next");
  EXPECT_TRUE(f.ui.inputEnabled());
}

TEST(UIButton, ShowsItsPressedPictureWhileHeld) {
  Fixture f;
  f.Touch(InputEvent::Type::TouchDown, {50, 100});
  EXPECT_TRUE(f.button->pressed());
  // The two pictures are separate sprites and trade visibility, so both are checked.
  EXPECT_FALSE(f.button->upSprite().visible);
  EXPECT_TRUE(f.button->downSprite().visible);
  f.Touch(InputEvent::Type::TouchUp, {50, 100});
  EXPECT_TRUE(f.button->upSprite().visible);
}

TEST(UIButton, AHiddenButtonTakesNoTouch) {
  Fixture f;
  f.button->visible = false;
  f.Touch(InputEvent::Type::TouchDown, {50, 100});
  f.Touch(InputEvent::Type::TouchUp, {50, 100});
  EXPECT_TRUE(f.calls.empty());
}

TEST(UITween, ANewTweenOfTheSamePropertyReplacesTheRunningOne) {
  testing_support::TestEngine t;
  auto& ui = t->System<UISystem>();
  Node* n = ui.stage().Add<Node>();
  bool firstDone = false, secondDone = false, scaleDone = false;
  // The fields are property, target, duration, easing, start handler and completion handler.
  ui.tweens().Start(*n, {TweenProperty::Position, {100, 0}, 1.0f, Easing::Linear, {}, [&] { firstDone = true; }});
  ui.tweens().Start(*n, {TweenProperty::Scale, {2, 2}, 0.5f, Easing::Linear, {}, [&] { scaleDone = true; }});
  t.RunFor(0.5f);
  // The first position tween is half done here. The 1.0 s that follows would take it past its end
  // at 1.0 s, so its silent completion handler shows it was dropped, not merely late.
  ui.tweens().Start(*n, {TweenProperty::Position, {0, 50}, 0.5f, Easing::Linear, {}, [&] { secondDone = true; }});
  t.RunFor(1.0f);
  EXPECT_FALSE(firstDone) << "a replaced tween never completes";
  EXPECT_TRUE(secondDone);
  EXPECT_TRUE(scaleDone) << "other properties keep their own tween";
  EXPECT_NEAR(n->position.x, 0.0f, 1e-3f);
  EXPECT_NEAR(n->position.y, 50.0f, 1e-3f);
  EXPECT_NEAR(n->scale.x, 2.0f, 1e-3f);
}

TEST(UITween, BackOutOvershootsThenSettlesBackInDipsFirst) {
  float peak = 0.0f, low = 0.0f;
  // Steps through 0 to 1 in hundredths, both ends included, because the overshoot and the dip lie
  // somewhere between the ends.
  for (int i = 0; i <= 100; ++i) {
    peak = std::max(peak, Ease(Easing::BackOut, i / 100.0f));
    low = std::min(low, Ease(Easing::BackIn, i / 100.0f));
  }
  EXPECT_GT(peak, 1.05f);
  EXPECT_LT(peak, 1.15f);
  EXPECT_LT(low, -0.05f);
  EXPECT_FLOAT_EQ(Ease(Easing::BackOut, 1.0f), 1.0f);
  EXPECT_FLOAT_EQ(Ease(Easing::BackIn, 0.0f), 0.0f);
  EXPECT_FLOAT_EQ(Ease(Easing::Linear, 0.25f), 0.25f);
}

TEST(UITween, TheStartHandlerMayPlaceTheNodeBeforeItMoves) {
  testing_support::TestEngine t;
  auto& ui = t->System<UISystem>();
  Node* page = ui.stage().Add<Node>();
  // The handler moves the page to x = 270, one page width to the right, before the tween reads its
  // starting point. Had the start been read earlier, the tween would run from 0 to 0 and the page
  // would never slide.
  ui.tweens().Start(*page, {TweenProperty::Position, {0, 0}, 0.1f, Easing::Linear, [&] { page->SetPosition(270, 0); }, {}});
  t.Frames(1);
  EXPECT_GT(page->x(), 100.0f) << "slides in from the right";
  t.RunFor(0.2f);
  EXPECT_FLOAT_EQ(page->x(), 0.0f);
}

TEST(UIStage, ResolutionLevelsPickTheSmallestThatCovers) {
  // Levels are listed by rising height. A height of 1136 takes the level of exactly that height,
  // 1920 goes up to 2048, and 2560, taller than all of them, falls back to the last.
  const std::vector<ResolutionLevel> levels = {{480, 1, 1, "_Scale1"}, {960, 2, 2, "_Scale2"},
                                               {1024, 2, 2, "_Scale2"}, {1136, 2, 2, "_Scale2"},
                                               {2048, 3.6f, 4, "_Scale4"}};
  struct Case { int w, h; const char* suffix; float scale; };
  for (auto c : {Case{320, 480, "_Scale1", 1}, {540, 960, "_Scale2", 2}, {640, 1136, "_Scale2", 2},
                 {1080, 1920, "_Scale4", 3.6f}, {1600, 2560, "_Scale4", 3.6f}}) {
    const auto& l = PickResolutionLevel(levels, c.w, c.h);
    EXPECT_EQ(l.suffix, c.suffix) << c.w << "x" << c.h;
    EXPECT_FLOAT_EQ(l.displayScale, c.scale);
  }
}

TEST(UIStage, AWindowTooShortOrNarrowForThePageGetsSmallerPoints) {
  const std::vector<ResolutionLevel> levels = {{480, 1, 1, "_Scale1"}, {960, 2, 2, "_Scale2"},
                                               {2048, 3.6f, 4, "_Scale4"}};
  const glm::vec2 page{270, 480};
  // Each expected scale is the smallest of the level's own scale, width / 270 and height / 480.
  // For 1280 x 720 these are 2, 4.74 and 1.5, so the height decides; for 1080 x 2520 they are 3.6,
  // 4 and 5.25, so the level's scale stands.
  struct Case { int w, h; float scale; };
  // Portrait phones keep their level's points; landscape, 4:3 and 21:9 windows
  // are fitted to the dimension that limits them.
  for (auto c : {Case{540, 960, 2}, {1080, 1920, 3.6f}, {720, 1280, 1280 / 480.0f}, {1280, 720, 1.5f},
                 {1920, 1080, 2.25f}, {1024, 768, 1.6f}, {768, 1024, 1024 / 480.0f}, {2520, 1080, 2.25f}, {1080, 2520, 3.6f},
                 {480, 640, 640 / 480.0f}}) {
    Stage stage;
    stage.SetScreen(c.w, c.h, levels, page);
    EXPECT_NEAR(stage.displayScale(), c.scale, 1e-4f) << c.w << "x" << c.h;
    // The page must fit whole in both directions; the small margin absorbs rounding in the
    // division.
    EXPECT_GE(stage.widthPoints(), page.x - 1e-3f) << c.w << "x" << c.h;
    EXPECT_GE(stage.heightPoints(), page.y - 1e-3f) << c.w << "x" << c.h;
    // The stage origin is the screen centre with y upwards, so the far corner lies half the height
    // above it.
    EXPECT_NEAR(stage.ScreenToStage({float(c.w), float(c.h)}).y, stage.heightPoints() * 0.5f, 1e-3f);
  }
}
