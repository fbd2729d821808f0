/*
 * Central spelling of the object tags, so that the code setting a tag and the code searching for
 * it can share one constant.
 */
#pragma once

namespace Pindrake {

// Object tags by which components find each other.
struct Tags {
  static constexpr const char* mainCamera = "MainCamera";
  static constexpr const char* secondaryCamera = "SecondaryCamera";
  static constexpr const char* gameController = "GameController";
  static constexpr const char* alley = "Alley";
  static constexpr const char* alleyFloor = "AlleyFloor";
  static constexpr const char* alleySideWall = "AlleySideWall";
  static constexpr const char* alleyBackPanel = "AlleyBackPanel";
  static constexpr const char* bowlingBall = "BowlingBall";
  // The value has a small b, "Scoreboard", unlike the member's name and the handler's tag below.
  static constexpr const char* scoreBoard = "Scoreboard";
  static constexpr const char* scoreBoardHandler = "ScoreBoardHandler";
  static constexpr const char* pinCollection = "PinCollection";
  static constexpr const char* pin = "Pin";
  static constexpr const char* pinCleanup = "PinCleanup";
  static constexpr const char* menuItems = "MenuItems";
  static constexpr const char* spline = "Spline";
  // The carousel tiles' values end in "PreviewTile", not "Tile" as the members do, so use the
  // constants and not text guessed from their names.
  static constexpr const char* bowlingBallTile = "BowlingBallPreviewTile";
  static constexpr const char* alleyTile = "AlleyPreviewTile";
};

}  // namespace Pindrake
