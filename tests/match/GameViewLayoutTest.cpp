// The game as the bowler's camera shows it, at every window shape: the board
// centred and clear of the in-game page's buttons, a ball slid to either side
// still whole on screen with its aim readout, and the pages over the game
// keeping their buttons off the ball.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ScreenBounds.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/UISystem.h"
#include "game/match/GameController.h"
#include "game/match/InGamePage.h"
#include "game/match/InGamePausePage.h"
#include "game/menus/InfoPage.h"
#include "game/menus/MenuMain.h"
#include "game/menus/SecondaryMenuItems.h"
#include "game/scenes/GameScenes.h"
#include "game/throw/AimReadout.h"
#include "game/throw/SwipeDirectionLine.h"
#include "support/KeyInput.h"
#include "support/TestEngine.h"
#include "support/WindowShapes.h"

using testing_support::kWindowShapes;
using testing_support::Name;
using testing_support::WindowShape;

namespace {

// A single game at one window shape, its help closed and its first message over.
struct Game {
  testing_support::TestEngine t;

  // The window size and the player count are set before the scene loads, so the scene is built
  // with them. Escape closes the help page, then the wait gives the in-game page up to ten seconds
  // to show. If that time runs out the constructor still returns, which is why tests check page()
  // and its visible flag first.
  explicit Game(WindowShape shape) {
    t->screen.width = shape.w;
    t->screen.height = shape.h;
    t->prefs.SetInt("numberOfPlayers", 1);
    Pindrake::RegisterGameScenes(*t);
    t->LoadSceneImmediately("main");
    t.Frames(2);
    Press(engine::Key::Escape);
    t.RunUntil([this] { return page() && page()->visible; }, 10.0f);
  }
  // Null when there is no menu root, and also when some other page is current, since the cast then
  // fails.
  Pindrake::InGamePage* page() {
    auto* root = Pindrake::MenuMain::instance(*t);
    return root ? dynamic_cast<Pindrake::InGamePage*>(root->currentPage()) : nullptr;
  }
  const engine::Camera& camera() { return *t->FindWithTag("SecondaryCamera")->GetComponent<engine::Camera>(); }
  // A renderer behind the camera has no rectangle. That is recorded as a failure without stopping
  // the test, and the empty rectangle lets the caller carry on.
  engine::ScreenRect Rect(const engine::MeshRenderer& r) {
    auto rect = engine::ProjectedRect(camera(), r);
    EXPECT_TRUE(rect.has_value()) << r.gameObject().name() << " is behind the camera";
    return rect.value_or(engine::ScreenRect{});
  }
  // A stage node's content box in screen pixels, where the overlay draws it.
  engine::ScreenRect PixelRect(const engine::ui::Node& node) {
    const auto& stage = t->System<engine::ui::UISystem>().stage();
    const glm::vec2 screen(t->screen.width, t->screen.height), points(stage.widthPoints(), stage.heightPoints());
    // Stage points have their origin in the middle of the stage. Dividing by the stage size gives
    // -0.5 to 0.5, adding 0.5 gives 0 to 1, and the screen size turns that into pixels: x = 0 on a
    // 540 pixel wide window lands at 270.
    auto toPixels = [&](glm::vec2 p) { return (node.LocalToStage(p) / points + 0.5f) * screen; };
    const glm::vec2 a = toPixels(node.contentCentre() - 0.5f * node.contentSize());
    const glm::vec2 b = toPixels(node.contentCentre() + 0.5f * node.contentSize());
    // Sorted per axis, so the result is a proper rectangle even if the node's transform swaps the
    // two corners.
    return {glm::min(a, b), glm::max(a, b)};
  }
  void Hold(engine::Key key, int frames) { testing_support::HoldKey(t, key, frames); }
  void Press(engine::Key key) { Hold(key, 1); }
  // Taps the middle of the node's box. The frames between the two events let the touch-down be
  // handled before the finger lifts, and those after it let the tap take effect.
  void TapAt(const engine::ui::Node& node) {
    const engine::ScreenRect r = PixelRect(node);
    const glm::vec2 p = 0.5f * (r.min + r.max);
    t->input.Push({engine::InputEvent::Type::TouchDown, 0, p});
    t.Frames(2);
    t->input.Push({engine::InputEvent::Type::TouchUp, 0, p});
    t.Frames(2);
  }
  // A finger on the ball, slid along the foul line to the screen's edge.
  void DragBallTo(float screenX) {
    // The stroke starts at the ball's present place on screen, so it can be repeated after the
    // ball or the camera has moved.
    const glm::vec3 at = camera().WorldToScreenPoint(t->FindWithTag("BowlingBall")->position());
    glm::vec2 p(at.x, at.y);
    t->input.Push({engine::InputEvent::Type::TouchDown, 0, p});
    t.Frames(2);
    for (int step = 1; step <= 20; ++step) {
      // Each step is measured from the starting x, so rounding does not add up and step 20 ends on
      // screenX. From 270 to 0, step 10 is at 135. The height stays as it was, which keeps the
      // stroke level.
      p.x = at.x + (screenX - at.x) * float(step) / 20.0f;
      t->input.Push({engine::InputEvent::Type::TouchMove, 0, p});
      t.Frames(1);
    }
    t.Frames(60);  // the ball eases to where the finger is
    t->input.Push({engine::InputEvent::Type::TouchUp, 0, p});
    t.Frames(2);
  }
};

// Visits depth first. A hidden node ends the walk for its whole subtree, so buttons on a hidden
// panel are neither counted nor checked, even if their own visible flag is set.
void ForEachButton(const engine::ui::Node& node, const std::function<void(const engine::ui::Button&)>& visit) {
  if (!node.visible) return;
  if (auto* b = dynamic_cast<const engine::ui::Button*>(&node)) visit(*b);
  for (auto& child : node.children()) ForEachButton(*child, visit);
}

void ExpectInside(const engine::ScreenRect& r, WindowShape s, const char* what) {
  // An edge may lie up to one pixel outside the window before the check fails.
  constexpr float kSlack = 1.0f;  // pixels
  EXPECT_GE(r.min.x, -kSlack) << what;
  EXPECT_GE(r.min.y, -kSlack) << what;
  EXPECT_LE(r.max.x, float(s.w) + kSlack) << what;
  EXPECT_LE(r.max.y, float(s.h) + kSlack) << what;
}

}  // namespace

TEST(GameViewLayout, TheBoardIsCentredOnScreenAndNoInGameButtonCoversIt) {
  for (WindowShape shape : kWindowShapes) {
    SCOPED_TRACE(Name(shape));
    Game game(shape);
    ASSERT_NE(game.page(), nullptr);
    ASSERT_TRUE(game.page()->visible);
    const auto* face = game.t->Find("ScoreBoardFace1")->GetComponent<engine::MeshRenderer>();
    const engine::ScreenRect board = game.Rect(*face);
    ExpectInside(board, shape, "board");
    // Equal margins mean a centred board. Moving the board by one pixel changes their difference
    // by two, so the tolerance of 1% of the width lets the centre be off by half a percent: 2.7
    // pixels at a width of 540.
    const float left = board.min.x, right = float(shape.w) - board.max.x;
    EXPECT_NEAR(left, right, 0.01f * float(shape.w)) << "margins left and right of the board";
    int buttons = 0;
    ForEachButton(*game.page(), [&](const engine::ui::Button& b) {
      ++buttons;
      EXPECT_FALSE(game.PixelRect(b).Overlaps(board)) << b.name << " lies on the board";
    });
    // Without this count the overlap check would pass on a page that shows no buttons.
    EXPECT_GE(buttons, 1) << "the pause button at least";
  }
}

TEST(GameViewLayout, ABallSlidToEitherSideStaysOnScreenWithItsReadoutAtEveryAim) {
  struct Aim {
    engine::Key key;
    int frames;  // 0.2 degrees a frame, so 110 frames reach the limit
  };
  // The second hold starts from the first one's limit, so it has to cross the whole range. From
  // straight ahead to 20 degrees takes 100 frames, and from one limit to the other, 40 degrees,
  // takes 200. Both counts leave some frames over, during which the angle must stay at the limit.
  const Aim aims[] = {{engine::Key::Left, 110}, {engine::Key::Right, 220}};
  for (WindowShape shape : kWindowShapes)
    for (const bool left : {true, false}) {
      SCOPED_TRACE(Name(shape) + (left ? " slid to the screen's left" : " slid to the screen's right"));
      // A new game for each shape and side, so neither the ball's place nor the aim carries over.
      Game game(shape);
      // The view widens as the ball goes, so a second stroke from the ball reaches the limit.
      for (int stroke = 0; stroke < 2; ++stroke) game.DragBallTo(left ? 0.0f : float(shape.w - 1));
      auto* ball = game.t->FindWithTag("BowlingBall");
      // The absolute value serves both sides, whichever sign of world x matches the screen's left.
      EXPECT_NEAR(std::abs(ball->position().x), 19.0f, 0.5f) << "the finger at the edge takes the ball to its limit";
      auto* readout = game.t->FindObjectOfType<Pindrake::AimReadout>();
      auto* line = ball->GetComponentInChildren<Pindrake::SwipeDirectionLine>(true);
      ASSERT_NE(readout, nullptr);
      // Space switches from placing the ball to aiming it. The assertion after it makes sure the
      // arrow keys will turn the aim in the loop below.
      game.Press(engine::Key::Space);
      ASSERT_TRUE(line->allowThrowAngleChange);
      for (const Aim& aim : aims) {
        game.Hold(aim.key, aim.frames);
        SCOPED_TRACE(line->throwAngle);
        ASSERT_NEAR(std::abs(line->throwAngle), 20.0f, 1e-3f);
        ASSERT_TRUE(readout->shown());
        // Side to side: a landscape window shows the ball's foot cut by the screen's lower edge.
        const engine::ScreenRect ballRect = game.Rect(*ball->GetComponent<engine::MeshRenderer>());
        EXPECT_GE(ballRect.min.x, -1.0f) << "ball";
        EXPECT_LE(ballRect.max.x, float(shape.w) + 1.0f) << "ball";
        ExpectInside(game.Rect(*readout->label().gameObject().GetComponent<engine::MeshRenderer>()), shape,
                     "angle readout");
        // At the limit the aim may end in the gutter or on the lane; the mark has to be on screen
        // in both cases, and the message says which one it was.
        ExpectInside(game.Rect(*game.t->Find("AimTarget")->GetComponent<engine::MeshRenderer>()), shape,
                     readout->target().gutter ? "gutter mark" : "aim mark");
      }
    }
}

TEST(GameViewLayout, ThePausePageAndItsInfoPageKeepTheirButtonsOffTheBallWithTheBoardsHiddenUnder) {
  for (WindowShape shape : kWindowShapes) {
    SCOPED_TRACE(Name(shape));
    Game game(shape);
    ASSERT_NE(game.page(), nullptr);
    auto* root = Pindrake::MenuMain::instance(*game.t);
    const auto* ball = game.t->FindWithTag("BowlingBall")->GetComponent<engine::MeshRenderer>();
    auto boardsShown = [&] {
      int shown = 0;
      for (auto* board : game.t->FindGameObjectsWithTag("Scoreboard"))
        for (auto* r : board->GetComponentsInChildren<engine::MeshRenderer>()) shown += r->enabled();
      return shown;
    };
    // Shows that the counter finds the boards in play, so that a count of zero later means a page
    // has hidden them.
    ASSERT_GT(boardsShown(), 0) << "in play the board shows";
    // Shared by both pages. The ball is measured again on each call, because its rectangle depends
    // on the camera at that moment.
    auto expectClear = [&](const engine::ui::Node& page) {
      EXPECT_EQ(boardsShown(), 0) << "a page over the game has the boards' room";
      const engine::ScreenRect ballRect = game.Rect(*ball);
      int buttons = 0;
      ForEachButton(page, [&](const engine::ui::Button& b) {
        // Returning here also keeps the back button out of the count, so the five buttons required
        // below are the page's others.
        if (b.parent() && b.parent()->name == "BackButton") return;  // in its corner, above everything
        ++buttons;
        const engine::ScreenRect r = game.PixelRect(b);
        ExpectInside(r, shape, "button");
        EXPECT_FALSE(r.Overlaps(ballRect)) << b.name << " lies on the ball";
      });
      EXPECT_GE(buttons, 5);
    };
    // The pages are reached by tapping their buttons as a player would, and the short run after
    // each tap gives the next page time to become current before the cast looks at it.
    game.TapAt(*game.page()->pauseButton);
    game.t.RunFor(0.4f);
    auto* pause = dynamic_cast<Pindrake::InGamePausePage*>(root->currentPage());
    ASSERT_NE(pause, nullptr);
    ASSERT_NE(pause->heading, nullptr);
    EXPECT_EQ(pause->heading->text(), root->GetString("HeadingPaused"));
    ExpectInside(game.PixelRect(*pause->heading), shape, "heading");
    expectClear(*pause);

    // Opened from the pause page, so the boards must stay hidden from one page to the next.
    game.TapAt(*pause->secondaryMenuItems->info);
    game.t.RunFor(0.4f);
    auto* info = dynamic_cast<Pindrake::InfoPage*>(root->currentPage());
    ASSERT_NE(info, nullptr);
    expectClear(*info);
  }
}
