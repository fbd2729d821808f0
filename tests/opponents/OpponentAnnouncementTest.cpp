// In a survival game the turn that passes to the computer is announced with
// the opponent's name, not as a numbered player.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/Engine.h"
#include "game/common/SaveDataTags.h"
#include "game/common/Tags.h"
#include "game/common/WorldTextKeys.h"
#include "game/match/Activation.h"
#include "game/match/GameController.h"
#include "game/match/GameState.h"
#include "game/opponents/AIController.h"
#include "game/scenes/GameScenes.h"
#include "game/throw/BaseBallDragging.h"
#include "game/throw/BowlingBallController.h"
#include "game/throw/BowlingBallSplineController.h"
#include "support/TestEngine.h"

using namespace Pindrake;

TEST(OpponentAnnouncement, TheComputersTurnIsAnnouncedByItsName) {
  // Level 2 of the base order at difficulty 1; the name comes from the same profiles the game reads.
  testing_support::TestEngine t;
  auto& prefs = t->prefs;
  // The human and the computer count as two players. These keys and the activation flag are set
  // before the scene loads, so the match starts as a survival game.
  prefs.SetInt(SaveDataTags::numberOfPlayers, 2);
  engine::ArrayPrefs::SetBool(prefs, SaveDataTags::survivialMode, true);
  engine::ArrayPrefs::SetStringArray(prefs, SaveDataTags::survivalOrdering,
                                     {SaveDataTags::playerIDs.begin(), SaveDataTags::playerIDs.end()});
  prefs.SetInt(SaveDataTags::survivialModeLevel, 2);
  prefs.SetInt(SaveDataTags::survivalDifficulty, 1);
  Activation::Of(*t).isActiveMultiplayer = true;
  RegisterGameScenes(*t);
  ASSERT_TRUE(t->LoadSceneImmediately("main"));
  const auto profiles = t->assets.LoadJson("SurvivalModeProfiles");
  ASSERT_TRUE(profiles.has_value());
  std::string name = (*profiles)[SaveDataTags::playerIDs[2]]["image"].get<std::string>();
  // The message carries the name in capitals, so "bob" would be looked for as "Message BOB".
  // Taking unsigned char keeps toupper defined for bytes above 127.
  std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return char(std::toupper(c)); });

  auto* ball = t->FindWithTag(Tags::bowlingBall);
  auto* drag = ball->GetComponent<BaseBallDragging>();
  auto* controller = ball->GetComponent<BowlingBallController>();
  auto* match = t->FindObjectOfType<GameController>();
  std::set<std::string> announcedForComputer;
  float readyFor = 0.0f;
  // The human's first frame, two straight balls, then the computer's turn comes.
  for (float time = 0.0f; time < 60.0f && announcedForComputer.empty(); time += testing_support::kFrame) {
    t.Frames(1);
    auto* ai = match->GetComponent<AIController>();
    if (ai && ai->active) {
      // Names are gathered only while the computer is active, so the human's own announcement
      // cannot get in. Either object may be null, and the set absorbs repeats.
      for (auto* message : {match->curAnimObject, match->curNumText[0]})
        if (message) announcedForComputer.insert(message->name());
      // Skips the throwing code, so the test does not bowl for the computer.
      continue;
    }
    const bool ready = !match->animPlaying && AreControlsEnabled(*t) && drag->canGrabBowlingBall() &&
                       !controller->ForcesApplied() && !IsGamePaused(*t);
    // The controls must stay ready without a break: one frame that is not ready puts the count
    // back to zero, and a ball is thrown after more than half a second.
    readyFor = ready ? readyFor + testing_support::kFrame : 0.0f;
    if (readyFor > 0.5f) {
      controller->ThrowBall();
      auto* path = ball->GetComponent<BowlingBallSplineController>();
      // Straight and at angle 0, so the human's balls go the same way whenever they are thrown.
      path->SetSwipeDirection(SwipeDirection::Straight);
      path->ThrowAngle(0.0f);
      readyFor = 0.0f;
    }
  }
  ASSERT_FALSE(announcedForComputer.empty()) << "the computer's turn never came";
  EXPECT_TRUE(announcedForComputer.count("Message " + name)) << "announced by name";
  // Neither the general player text nor the numbered message may appear in place of the name.
  EXPECT_FALSE(announcedForComputer.count(WorldTextKeys::player));
  EXPECT_FALSE(announcedForComputer.count("Message player 2"));
}
