#pragma once
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace Pindrake::SelectionSceneValues {

// The camera sits at the selection's origin looking along -z; at the rows'
// distance it sees about 65 units across and 115 up a portrait screen.
// In the game scene the selection stands far above the alley.
inline constexpr glm::vec3 kSelectionOriginInGame{0.0f, 5000.0f, 0.0f};

inline constexpr float kCameraFov = 60.0f;  // degrees, vertical
inline constexpr float kRowDistance = 100.0f;
inline constexpr float kBackdropDistance = 550.0f;  // within the far plane, behind the last tiles
inline constexpr glm::vec4 kBackdrop{0.06f, 0.11f, 0.22f, 1.0f};
inline constexpr glm::vec3 kLightDirection{-0.3f, -0.55f, -0.78f};  // from over the viewer's shoulder

// Alley row, upper half: square previews, the side ones stepping back.
inline constexpr float kAlleyTileSize = 30.0f;
inline constexpr float kAlleyRowHeight = 26.0f;
inline constexpr glm::vec3 kAlleySpacing{-36.0f, 0.0f, -30.0f};

// Ball row, under it and clear of the buttons at the bottom.
inline constexpr float kBallTileRadius = 8.0f;
inline constexpr float kBallRowHeight = -7.0f;
inline constexpr glm::vec3 kBallSpacing{-21.0f, 0.0f, -14.0f};
inline constexpr float kBallTileTip = -24.0f;  // degrees about x: the grip faces the viewer

inline constexpr float kMoveTime = 8.0f;  // glide speed: share of the way per second
// A flick moves one tile once it has travelled this share of the screen's shorter side.
inline constexpr float kSwipeThreshold = 0.04f;

// The highlight that makes the ball tiles read as polished.
inline constexpr glm::vec4 kBallSpecular{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr float kBallShininess = 60.0f;

}  // namespace Pindrake::SelectionSceneValues
