#pragma once
// Placements of the game scene's match objects, in world units (game/WorldScale.h).
// The lane and cameras are in LaneSceneValues.h. +x is the bowler's left.
#include <glm/vec3.hpp>

#include "game/match/ScoreBoardLayout.h"

namespace Pindrake::scene {

// Scoreboards hang above the far end of the lane, facing the bowler, each
// face's centre (off its panel's origin) on the lane's centre line.
inline constexpr float kScoreFaceCentring = -ScoreBoardLayout::Face().CentreX();
inline constexpr glm::vec3 kScorePanelPosition{kScoreFaceCentring, 10.0f, -620.0f};
// The carousel's stations mirror the row about x = 0; this brings the middle
// one back to the panel's own place.
inline constexpr glm::vec3 kScoreBoardStationShift{2.0f * kScoreFaceCentring, 0.0f, 0.0f};
inline constexpr glm::vec3 kScoreBoardSpacing{-300.0f, 0.0f, 0.0f};
inline constexpr float kScoreBoardMoveTime = 6.0f;
inline constexpr float kScoreBoardSwipeThreshold = 40.0f;  // pixels

// Messages stand between the bowler and the lane, centred on x = 0.
inline constexpr glm::vec3 kMessagePosition{0.0f, 27.0f, 50.0f};
// The player message: the caption above the bowler's number, both clear of
// the view's lower edge for the whole of their pop.
inline constexpr glm::vec3 kPlayerCaptionPosition{0.0f, 35.0f, 50.0f};
inline constexpr glm::vec3 kPlayerNumberPosition{0.0f, 26.5f, 50.0f};

}  // namespace Pindrake::scene
