#pragma once
// Placements and sizes of the game scene, in world units (1 unit ≈ 2.2 cm).
// The lane runs from the foul line towards −z; +x is the bowler's left.
#include <glm/vec3.hpp>

namespace Pindrake::scene {

// Lane.
inline constexpr float kLaneHalfWidth = 24.0f;
inline constexpr float kFoulLineZ = 130.0f;     // 60 ft (833 units) before the head pin
inline constexpr float kHeadPinZ = -703.0f;     // just beyond the pin-zone line at −700
inline constexpr float kPitZ = -780.0f;
inline constexpr float kLaneEndZ = -745.0f;     // the deck ends, the pit begins
inline constexpr float kGutterWidth = 10.7f;
inline constexpr float kGutterDepth = 2.2f;

// Ball.
inline constexpr glm::vec3 kBallStart{0.0f, 5.0f, 118.0f};

// The bowler's camera, behind the foul line; vertical field of view in degrees.
inline constexpr glm::vec3 kBowlerCameraPosition{0.0f, 26.0f, 200.0f};
inline constexpr glm::vec3 kBowlerCameraLookAt{0.0f, 0.0f, -200.0f};
inline constexpr float kBowlerCameraFov = 40.0f;
// The pin-end camera, above and in front of the rack.
inline constexpr glm::vec3 kPinCameraPosition{0.0f, 42.0f, -575.0f};
inline constexpr glm::vec3 kPinCameraLookAt{0.0f, 4.0f, -725.0f};

// Scoreboards hang above the far end of the lane, facing the bowler.
inline constexpr glm::vec3 kScorePanelPosition{0.0f, 10.0f, -620.0f};
inline constexpr glm::vec3 kScoreBoardSpacing{-300.0f, 0.0f, 0.0f};
inline constexpr float kScoreBoardMoveTime = 6.0f;
inline constexpr float kScoreBoardSwipeThreshold = 40.0f;  // pixels

// Messages stand between the bowler and the lane, centred on x = 0.
inline constexpr glm::vec3 kMessagePosition{0.0f, 27.0f, 50.0f};
inline constexpr glm::vec3 kPlayerNumberPosition{0.0f, 20.0f, 50.0f};

}  // namespace Pindrake::scene
