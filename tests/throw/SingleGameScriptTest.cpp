// The example scripts bowl a single game from the first ball to the result
// scene: one by swipes, one with the keyboard alone, one with a pad alone.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/input/ScriptedInput.h"
#include "game/common/PreferenceKeys.h"
#include "game/match/InstantReplay.h"
#include "game/scenes/GameScenes.h"
#include "game/scenes/LaneSceneValues.h"
#include "game/throw/BowlingBallSplineController.h"
#include "game/throw/SwipeDirectionLine.h"
#include "support/TestEngine.h"

namespace {
bool IsKey(const engine::InputEvent& e) {
  return e.type == engine::InputEvent::Type::KeyDown || e.type == engine::InputEvent::Type::KeyUp;
}
bool IsPad(const engine::InputEvent& e) {
  using T = engine::InputEvent::Type;
  return e.type == T::PadAdded || e.type == T::PadDown || e.type == T::PadUp || e.type == T::PadMotion;
}
}  // namespace

TEST(SingleGameScript, BowlsAWholeGameToTheResultScene) {
  struct Case {
    const char* file;
    bool keysOnly, padOnly;
  };
  for (const Case& c : {Case{"single-game.txt", false, false}, Case{"keys-game.txt", true, false},
                        Case{"pad-game.txt", false, true}}) {
    SCOPED_TRACE(c.file);
    testing_support::TestEngine t;
    engine::ScriptedInput script;
    std::string error;
    ASSERT_TRUE(script.LoadFile(std::string(PINDRAKE_SOURCE_ASSETS_DIR) + "/../examples/" + c.file, error)) << error;
    ASSERT_TRUE(script.quitTime().has_value());
    if (c.keysOnly) {
      for (const auto& e : script.events()) ASSERT_TRUE(IsKey(e.event)) << "at " << e.time << " s";
    }
    if (c.padOnly) {
      for (const auto& e : script.events()) ASSERT_TRUE(IsPad(e.event)) << "at " << e.time << " s";
    }
    t->prefs.SetInt("numberOfPlayers", 1);  // what the title page writes for a single game
    // The scripts' gestures are timed for a game without replays: a replay's
    // skip would take the slide that comes during it.
    t->prefs.SetInt(Pindrake::PreferenceKeys::replayWhen, int(Pindrake::ReplayWhen::Never));
    Pindrake::RegisterGameScenes(*t);
    ASSERT_TRUE(t->LoadSceneImmediately("main"));

    int throws = 0, slid = 0, aimed = 0, hooked = 0;
    bool wasThrown = false;
    const bool reached = t.RunUntil([&] {
      script.Pump(t->input, t->time.unscaledTime + testing_support::kFrame);
      // Every ball starts with the match controller's reset of the one before.
      if (auto* ball = t->FindWithTag("BowlingBall")) {
        // A ball well on its way down the lane has been thrown.
        const bool thrown = ball->position().z < Pindrake::lane::kBallStartZ - 20.0f;
        if (thrown && !wasThrown) {
          ++throws;
          if (std::abs(ball->position().x) > 1.0f) ++slid;
          if (auto* line = ball->GetComponentInChildren<Pindrake::SwipeDirectionLine>(true))
            if (std::abs(line->throwAngle) > 0.1f) ++aimed;
          if (auto* spline = ball->GetComponent<Pindrake::BowlingBallSplineController>())
            if (spline->curveWidth() != Pindrake::CurveWidth::None) ++hooked;
        }
        wasThrown = thrown;
      }
      return t->activeScene() == "GameOver";
    }, *script.quitTime());
    EXPECT_TRUE(reached) << "after " << throws << " balls";
    EXPECT_GE(throws, 12) << "a game has at least twelve balls";
    EXPECT_LE(throws, 21);
    // Every ball was slid off the middle; the keys also turned the aim.
    EXPECT_EQ(slid, throws);
    if (c.keysOnly || c.padOnly) {
      EXPECT_EQ(aimed, throws);
    }
    // The stick's arc bends every throw into a hook, as the bowed swipes do.
    if (!c.keysOnly) {
      EXPECT_EQ(hooked, throws);
    }
  }
}
