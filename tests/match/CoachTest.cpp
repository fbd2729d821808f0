// The first-game tips in the real game scene, driven through the engine's
// input, with the preferences carried from one run of the game to the next.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "engine/ui/UISystem.h"
#include "game/match/CoachHints.h"
#include "game/match/InGamePage.h"
#include "game/match/PinIndicator.h"
#include "game/menus/MenuMain.h"
#include "game/scenes/GameScenes.h"
#include "game/throw/AimReadout.h"
#include "game/throw/BaseBallDragging.h"
#include "game/throw/BowlingBallSplineController.h"
#include "game/throw/SwipeDirectionLine.h"
#include "support/KeyInput.h"
#include "support/TestEngine.h"
#include "throw/ThrowTestScene.h"

using Pindrake::CoachProgress;
using Step = Pindrake::CoachProgress::Step;

namespace {

// One run of the game: a single game opened on the preferences in `prefs`
// (a fresh install when empty), its help closed with the back key.
struct GameRun {
  testing_support::TestEngine t;

  // The saved store is opened before the scene loads, so the coach starts from the steps already
  // done. The number of players is set after that, which makes it 1 whatever the saved file holds.
  explicit GameRun(const std::filesystem::path& prefs = {}) {
    if (!prefs.empty()) t->prefs.Open(prefs);
    t->prefs.SetInt("numberOfPlayers", 1);
    Pindrake::RegisterGameScenes(*t);
    t->LoadSceneImmediately("main");
    t.Frames(2);
    Press(engine::Key::Escape);
  }
  // Saves this run's preferences where a later run can open them.
  std::filesystem::path Keep() {
    // Saving first brings the file up to date before it is copied. The copy keeps its file name
    // because a later run opens the directory, not the file, and the caller has to remove that
    // directory.
    t->prefs.Save();
    const auto dir = testing_support::MakeTempDir("pindrake-coach");
    std::filesystem::copy_file(t->prefs.file(), dir / t->prefs.file().filename());
    return dir;
  }

  Pindrake::CoachHints* coach() {
    auto* root = Pindrake::MenuMain::instance(*t);
    auto* page = root ? dynamic_cast<Pindrake::InGamePage*>(root->currentPage()) : nullptr;
    return page ? page->coachHints : nullptr;
  }
  Step shown() {
    auto* c = coach();
    return c ? c->shownStep() : Step::None;
  }
  bool WaitFor(Step step, float seconds = 8.0f) {
    return t.RunUntil([&] { return shown() == step; }, seconds);
  }
  void Hold(engine::Key key, int frames) { testing_support::HoldKey(t, key, frames); }
  void Press(engine::Key key) { Hold(key, 1); }
  void TapAt(const engine::ui::Node& node) {
    auto& stage = t->System<engine::ui::UISystem>().stage();
    const glm::vec2 p = node.LocalToStage(node.contentCentre()) * stage.displayScale() +
                        glm::vec2(t->screen.width, t->screen.height) * 0.5f;
    t->input.Push({engine::InputEvent::Type::TouchDown, 0, p});
    t.Frames(2);
    t->input.Push({engine::InputEvent::Type::TouchUp, 0, p});
    t.Frames(2);
  }
  // Whether a part of the shown tip lies over the pin indicator's triangle.
  bool TipCoversPinIndicator() {
    auto* page = dynamic_cast<Pindrake::InGamePage*>(Pindrake::MenuMain::instance(*t)->currentPage());
    if (!page || !page->PinIndicator() || !coach()) return false;
    const auto box = [](const engine::ui::Node& n) {
      const glm::vec2 h = 0.5f * n.contentSize();
      const glm::vec2 a = n.LocalToStage(n.contentCentre() - h), b = n.LocalToStage(n.contentCentre() + h);
      return std::pair{glm::min(a, b), glm::max(a, b)};
    };
    const auto [lo, hi] = box(*page->PinIndicator()->pinTriangle);
    for (const auto& part : coach()->text()->parent()->children()) {
      if (!part->visibleInTree()) continue;
      const auto [plo, phi] = box(*part);
      if (plo.x < hi.x && phi.x > lo.x && plo.y < hi.y && phi.y > lo.y) return true;
    }
    return false;
  }
  Pindrake::SwipeDirectionLine* aimLine() {
    auto* ball = t->FindWithTag("BowlingBall");
    return ball ? ball->GetComponentInChildren<Pindrake::SwipeDirectionLine>(true) : nullptr;
  }
};

}  // namespace

TEST(Coach, EachTipGoesWithItsActionAndNoneComesBackNextRun) {
  std::filesystem::path kept;
  {
    // The run lives in its own block, so the first engine is gone before the next one opens the
    // kept preferences.
    GameRun run;
    ASSERT_TRUE(run.WaitFor(Step::DragBall)) << "the first tip shows once the let's-bowl message is over";
    EXPECT_FALSE(run.coach()->text()->text().empty());
    run.t.RunFor(1.0f);
    EXPECT_EQ(run.shown(), Step::DragBall) << "a tip stays until its action";

    run.Hold(engine::Key::Down, 6);  // slides the ball six units
    EXPECT_TRUE(run.WaitFor(Step::AimTurn, 0.5f));
    EXPECT_TRUE(CoachProgress::IsDone(run.t->prefs, Step::DragBall));

    run.Press(engine::Key::Space);
    run.Hold(engine::Key::D, 10);  // two degrees
    EXPECT_TRUE(run.WaitFor(Step::Throw, 0.5f));

    // The throw is the last step, so nothing may be shown and nothing may be due any more.
    run.Hold(engine::Key::W, 2);
    EXPECT_EQ(run.shown(), Step::None);
    EXPECT_EQ(CoachProgress::Due(run.t->prefs), Step::None);
    kept = run.Keep();
  }
  GameRun next(kept);
  EXPECT_FALSE(next.WaitFor(Step::DragBall, 6.0f));
  // Without this check a missing page would pass for a finished coach, as both show no tip.
  ASSERT_NE(next.coach(), nullptr);
  EXPECT_TRUE(next.coach()->children().empty()) << "a finished coach builds nothing";
  std::filesystem::remove_all(kept);
}

TEST(Coach, SkipEndsItForGoodAndItsTapLeavesTheAimAlone) {
  std::filesystem::path kept;
  {
    GameRun run;
    ASSERT_TRUE(run.WaitFor(Step::DragBall));
    ASSERT_TRUE(run.coach()->skipButton()->visibleInTree());
    run.TapAt(*run.coach()->skipButton());
    EXPECT_EQ(run.shown(), Step::None);
    EXPECT_FALSE(run.aimLine()->allowThrowAngleChange) << "the skip button lies off the lane";
    // Gives a tip time to return, since skipping must end the whole series and not just hide the
    // current step.
    run.t.RunFor(1.0f);
    EXPECT_EQ(run.shown(), Step::None);
    kept = run.Keep();
  }
  GameRun next(kept);
  EXPECT_FALSE(next.WaitFor(Step::DragBall, 6.0f));
  std::filesystem::remove_all(kept);
}

// While a tip shows, the aim line's end and its mark stay in sight at every
// aim the keys turn to, from 20 degrees one way to 20 the other.
TEST(Coach, TheTipStaysClearOfTheAimLinesEndAndItsMarkAtAnyAim) {
  GameRun run;
  ASSERT_TRUE(run.WaitFor(Step::DragBall));
  auto* readout = run.t->FindObjectOfType<Pindrake::AimReadout>();
  auto* camera = run.t->FindWithTag("BowlingBall")->GetComponent<Pindrake::BowlingBallSplineController>()->alleyCamera;
  ASSERT_TRUE(readout && camera);
  auto& stage = run.t->System<engine::ui::UISystem>().stage();
  const glm::vec2 centre(0.5f * float(run.t->screen.width), 0.5f * float(run.t->screen.height));
  run.Press(engine::Key::Space);
  run.Hold(engine::Key::Left, 110);  // the far left: -20 degrees
  ASSERT_NEAR(run.aimLine()->throwAngle, -20.0f, 1e-3f);
  int looked = 0;
  for (int step = 0; step <= 20; ++step) {
    run.t.RunFor(0.4f);  // the ball turns to its aim, the tip pops in
    ASSERT_EQ(run.shown(), Step::DragBall);
    const auto* tip = run.coach()->text()->parent();
    ASSERT_NE(tip, nullptr);
    for (const glm::vec3& end : readout->EndPoints()) {
      const glm::vec2 p = (glm::vec2(camera->WorldToScreenPoint(end)) - centre) / stage.displayScale();
      for (const auto& part : tip->children())
        EXPECT_FALSE(part->visibleInTree() && part->ContainsStagePoint(p))
            << part->name << " covers (" << p.x << ", " << p.y << ") at " << run.aimLine()->throwAngle << " degrees";
      ++looked;
    }
    for (const auto& part : tip->children()) {
      const glm::vec2 half = 0.5f * part->contentSize();
      const glm::vec2 left = part->LocalToStage(part->contentCentre() - half);
      const glm::vec2 right = part->LocalToStage(part->contentCentre() + half);
      EXPECT_GE(std::min(left.x, right.x), -0.5f * stage.widthPoints()) << "on screen";
      EXPECT_LE(std::max(left.x, right.x), 0.5f * stage.widthPoints()) << "on screen";
    }
    if (step == 10) {
      EXPECT_FALSE(run.TipCoversPinIndicator()) << "the pin indicator too, at a straight aim";
    }
    run.Hold(engine::Key::Right, 10);  // two degrees on
  }
  EXPECT_GE(looked, 21) << "the line's end at every aim";
}

// Each tip keeps the pin indicator in sight as well, with the ball where the
// game starts it and slid a little either way before the first aim.
TEST(Coach, TheTipsLeaveThePinIndicatorInSight) {
  for (const int slide : {0, 20, -20}) {
    SCOPED_TRACE("slid " + std::to_string(slide));
    GameRun run;
    ASSERT_TRUE(run.WaitFor(Step::DragBall));
    run.t.RunFor(0.4f);
    EXPECT_FALSE(run.TipCoversPinIndicator()) << "the first tip";
    if (slide != 0) run.Hold(slide > 0 ? engine::Key::Down : engine::Key::Up, std::abs(slide));
    ASSERT_TRUE(run.WaitFor(slide == 0 ? Step::DragBall : Step::AimTurn, 1.0f));
    run.t.RunFor(0.4f);
    EXPECT_FALSE(run.TipCoversPinIndicator()) << "the tip after the slide";
  }
}

TEST(Coach, TipsNameTheKeysAfterAKeyPressAndTheGesturesAfterATouch) {
  GameRun run;  // its help went with the back key: the last input was a key
  ASSERT_TRUE(run.WaitFor(Step::DragBall));
  auto* root = Pindrake::MenuMain::instance(*run.t);
  // The words, however the tip breaks them into lines.
  auto words = [](std::string s) {
    std::erase_if(s, [](char c) { return c == ' ' || c == '\n'; });
    return s;
  };
  auto text = [&] { return words(run.coach()->text()->text()); };
  auto tip = [&](Step step, bool keys) { return words(root->GetString(CoachProgress::TextKey(step, keys))); };
  EXPECT_EQ(text(), tip(Step::DragBall, true));
  EXPECT_NE(text(), tip(Step::DragBall, false));

  // A touch in the screen's top left corner, off the lane and off every button.
  run.t->input.Push({engine::InputEvent::Type::TouchDown, 0, {4.0f, static_cast<float>(run.t->screen.height) - 4.0f}});
  run.t.Frames(2);
  run.t->input.Push({engine::InputEvent::Type::TouchUp, 0, {4.0f, static_cast<float>(run.t->screen.height) - 4.0f}});
  run.t.Frames(2);
  ASSERT_FALSE(run.aimLine()->allowThrowAngleChange);
  EXPECT_EQ(run.shown(), Step::DragBall);
  EXPECT_EQ(text(), tip(Step::DragBall, false));

  run.Hold(engine::Key::Down, 6);
  ASSERT_TRUE(run.WaitFor(Step::AimTurn, 0.5f));
  EXPECT_EQ(text(), tip(Step::AimTurn, true));
  run.Press(engine::Key::Space);
  run.Hold(engine::Key::D, 10);
  ASSERT_TRUE(run.WaitFor(Step::Throw, 0.5f));
  EXPECT_EQ(text(), tip(Step::Throw, true));
}

// The watch remembers what it saw, so the looks must come in this order: waiting ball, slide,
// throw. A fresh watch for each case keeps one ball's history out of the next.
TEST(CoachWatch, OnlyTheLocalBowlersBallCounts) {
  struct Case {
    const char* name;
    bool computer, controlsOff;
    bool ready, slid;
  };
  const Case cases[] = {{"the bowler's own ball", false, false, true, true},
                        {"a computer opponent's ball", true, false, false, false},
                        {"controls off (a message plays)", false, true, false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    throw_tests::ThrowScene s;
    s.rig.aimLine->isMultiplayerThrow = c.computer;
    s.state->SetControlsEnabled(!c.controlsOff);
    Pindrake::CoachWatch watch;
    EXPECT_EQ(watch.Look(*s.t).ready, c.ready);
    // Sets the target directly instead of sending input, so the ball moves in all three cases and
    // only the watch decides whether that counts.
    s.rig.drag->_movePosition.x = 6.0f;  // where a slide would take it
    s.t.RunFor(0.5f);
    const auto seen = watch.Look(*s.t);
    EXPECT_EQ(seen.slid, c.slid);
    EXPECT_FALSE(seen.aimed);
    s.controller->ThrowBall();
    EXPECT_EQ(watch.Look(*s.t).threw, c.ready) << "a throw counts only from a ball that waited for the bowler";
  }
}
