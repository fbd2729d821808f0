// The game state is found again after it came or went: the lookup is kept
// between frames, so a stale answer would point at a destroyed component.
#include <gtest/gtest.h>

#include "game/match/GameState.h"
#include "support/TestEngine.h"

namespace {

using Pindrake::GameState;

// Walks one lookup through creation, destruction and deactivation, asking again after each step so
// that an answer kept from the step before would be caught.
TEST(GameStateLookup, FollowsStatesAddedAndDestroyed) {
  testing_support::TestEngine t;
  EXPECT_EQ(GameState::instance(*t), nullptr);
  EXPECT_FALSE(Pindrake::IsGamePaused(*t));

  auto* firstObject = t->CreateObject("First");
  auto* first = firstObject->AddComponent<GameState>();
  EXPECT_EQ(GameState::instance(*t), first);

  auto* second = t->CreateObject("Second")->AddComponent<GameState>();
  EXPECT_EQ(GameState::instance(*t), second) << "the last one created";
  second->PauseGame();
  EXPECT_TRUE(Pindrake::IsGamePaused(*t));

  // Destroy takes effect over the next frame, but the lookup must pass over the object at once, so
  // it is asked both before and after that frame.
  t->Destroy(&second->gameObject());
  EXPECT_EQ(GameState::instance(*t), first) << "an object waiting to go no longer counts";
  t.Frames(1);
  EXPECT_EQ(GameState::instance(*t), first);
  // Only the second state was paused, so the pause must end with it.
  EXPECT_FALSE(Pindrake::IsGamePaused(*t));

  firstObject->SetActive(false);
  EXPECT_EQ(GameState::instance(*t), first) << "inactive objects count";

  // Destroys the component alone this time; its object stays behind.
  t->Destroy(first);
  t.Frames(1);
  EXPECT_EQ(GameState::instance(*t), nullptr);
}

TEST(GameStateLookup, ANewSceneBringsItsOwn) {
  testing_support::TestEngine t;
  GameState* built = nullptr;
  t->RegisterScene("withState", [&built](engine::Engine& e) { built = e.CreateObject("State")->AddComponent<GameState>(); });
  t->RegisterScene("empty", [](engine::Engine& e) { e.CreateObject("Nothing"); });
  ASSERT_TRUE(t->LoadSceneImmediately("withState"));
  EXPECT_EQ(GameState::instance(*t), built);
  // Loading the same scene again runs the builder again and overwrites built, so the next check
  // compares against the new state and not the one from the first load.
  ASSERT_TRUE(t->LoadSceneImmediately("withState"));
  EXPECT_EQ(GameState::instance(*t), built);
  ASSERT_TRUE(t->LoadSceneImmediately("empty"));
  EXPECT_EQ(GameState::instance(*t), nullptr);
}

}  // namespace
