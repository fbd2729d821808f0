/*
 * Runs the computer's side of a match in answer to named operations. Awake() finds the ball and
 * pins and adds the AIPlayer that does the throwing. ActivateAITurn() gives the controls to the
 * player or takes them away, and raises active on the computer's turn; AITakeTurn() does nothing
 * until that flag is up. firstShotTaken lasts from ball to ball and drops when the turn goes back
 * to the player.
 */
#include "game/opponents/AIController.h"

#include "engine/Engine.h"
#include "game/alleys/AlleySelection.h"
#include "game/alleys/TextureBowlingBall.h"
#include "game/common/MessageNames.h"
#include "game/common/SaveDataTags.h"
#include "game/common/Tags.h"
#include "game/match/GameState.h"
#include "game/opponents/AIPlayer.h"
#include "game/opponents/AIShot.h"
#include "game/throw/BaseBowlingBallController.h"
#include "game/throw/PinManager.h"

namespace Pindrake {

AIController::AIController() {
  Receive(MessageNames::activateAITurn, [this] { ActivateAITurn(); });
  Receive(MessageNames::aiTakeTurn, [this] { AITakeTurn(); });
  Receive(MessageNames::disable, [this] { Disable(); });
  // The player may pause during the computer's turn: its throw waits under the pause page.
  Receive(MessageNames::onPauseGame, [this] { HoldTheThrow(true); });
  Receive(MessageNames::onResumeGame, [this] { HoldTheThrow(false); });
}

void AIController::HoldTheThrow(bool held) {
  if (AIProfile) AIProfile->HoldCoroutines(held);
}

void AIController::Awake() {
  auto& e = engine();
  bowlingBall = e.FindWithTag(Tags::bowlingBall);
  if (bowlingBall) ballController = bowlingBall->GetComponent<BaseBowlingBallController>();
  if (auto* pins = e.FindWithTag(Tags::pinCollection)) pinManager = pins->GetComponent<PinManager>();
  // Added here and not in Start(), which already asks it for the alley.
  AIProfile = gameObject().AddComponent<AIPlayer>();
}

void AIController::Start() {
  if (auto* alley = engine().FindObjectOfType<AlleySelection>(); alley && AIProfile && AIProfile->hasProfile())
    alley->ApplySurvival(AIProfile->Alley());
  // A copy taken once, so later shots aim at where a pin stood at the start, even if it has moved
  // since.
  if (pinManager) pinPositions = pinManager->PinPositions();
}

void AIController::SetControlsEnabled(bool enabled) {
  if (auto* state = GameState::instance(engine())) state->SetControlsEnabled(enabled);
}

void AIController::ActivateAITurn() {
  auto* skin = bowlingBall ? bowlingBall->GetComponent<TextureBowlingBall>() : nullptr;
  // The player's turn: besides returning the controls and the ball's look, this clears
  // firstShotTaken so that the computer's next turn opens with a first throw.
  if (engine().prefs.GetInt(SaveDataTags::currentPlayer) != AIPlayerNumber) {
    SetControlsEnabled(true);
    active = false;
    firstShotTaken = false;
    if (skin) skin->ApplyMaterial();
    return;
  }
  // A repeated operation within the same turn changes nothing.
  if (active) return;
  if (skin && AIProfile && AIProfile->hasProfile()) skin->ApplyTexture(AIProfile->BowlingBallName());
  if (ballController) ballController->SetIsMultiplayerThrow(true);
  SetControlsEnabled(false);
  active = true;
}

void AIController::AITakeTurn() {
  if (!active) return;
  if (ballController) ballController->SetIsMultiplayerThrow(true);
  if (pinManager) PickShotType(pinManager->WhichPinsStanding());
  // Raised after the pick, which must still see whether a ball came before this one.
  firstShotTaken = true;
}

void AIController::PickShotType(const std::vector<int>& pinsStanding) {
  // The match never asks for a ball at an empty deck; if it did, nothing is thrown.
  if (pinsStanding.empty() || !AIProfile) return;
  const auto choice = AIShot::PickShotType(pinsStanding, firstShotTaken);
  // Pins are numbered from 1, so pin 1 reads index 0. A target of 0 would wrap to a huge index,
  // fail the size test below and aim at the origin.
  const size_t index = static_cast<size_t>(choice.targetPin - 1);
  const glm::vec3 target = index < pinPositions.size() ? pinPositions[index] : glm::vec3(0.0f);
  AIProfile->ThrowBall(target, choice.secondThrow);
}

void AIController::Disable() {
  active = false;
  if (AIProfile) engine().Destroy(AIProfile);
  // Cleared so that a pause or turn operation arriving after this finds null instead of a
  // destroyed component.
  AIProfile = nullptr;
  engine().Destroy(this);
}

}  // namespace Pindrake
