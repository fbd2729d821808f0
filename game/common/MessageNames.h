#pragma once
#include <array>

namespace Pindrake {

// Operations sent by name, with who receives each and what it carries.
// Senders and receivers both use these, so a name cannot drift. The received
// ones are declared to the engine (SetUpEngineForGame); in debug builds the
// engine warns when a name nothing receives is sent.
struct MessageNames {
  // To every object (BroadcastAll).
  static constexpr const char* onPauseGame = "OnPauseGame";                  // PinState, BaseBallDragging
  static constexpr const char* onResumeGame = "OnResumeGame";                // PinState, BaseBallDragging
  static constexpr const char* setPageVisible = "SetPageVisible";            // MenuMain; a bool
  static constexpr const char* enablePinIndicators = "EnablePinIndicators";  // MenuMain, for the in-game page
  static constexpr const char* disablePinIndicatorNumber = "DisablePinIdicatorNumber";  // the same; the pin's index
  // To one object.
  static constexpr const char* resetBall = "ResetBall";              // the ball: BaseBowlingBallController
  static constexpr const char* setScreen = "SetScreen";              // the scoreboards: ScoreBoardSwipeHandler
  static constexpr const char* endingPath = "EndingPath";            // the ball: its path's last heading, a vector
  static constexpr const char* endingDirection = "EndingDirection";  // the ball: the last node's forward, a vector
  static constexpr const char* splineExitVelocity = "SplineExitVelocity";  // the ball, as it leaves its path
  // To the game controller's object in a survival game: AIController, which
  // only that game has.
  static constexpr const char* activateAITurn = "ActivateAITurn";
  static constexpr const char* aiTakeTurn = "AITakeTurn";
  static constexpr const char* disable = "Disable";
  // To itself, repeated while the lane's reflection fades: AlleyPerformance.
  static constexpr const char* disableReflection = "DisableReflection";

  // The names some component type of the game receives.
  static constexpr std::array<const char*, 14> received = {
      onPauseGame,    onResumeGame, setPageVisible, enablePinIndicators, disablePinIndicatorNumber,
      resetBall,      setScreen,    endingPath,     endingDirection,     splineExitVelocity,
      activateAITurn, aiTakeTurn,   disable,        disableReflection};
};

}  // namespace Pindrake
