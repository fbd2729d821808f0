#pragma once
// The lane's placements, sizes and surfaces in world units (game/WorldScale.h).
// The lane runs from the foul line towards −z;
// +x is the bowler's left; the lane's surface is at y = 0.
#include <glm/vec3.hpp>

#include "game/throw/LaneLines.h"
#include "game/throw/PinGeometry.h"

namespace Pindrake::lane {

// Lane and pin deck.
inline constexpr float kHalfWidth = LaneLines::kGutterEdgeX;
// The ball starts near z = 0 and meets the head pin about 703 units on (51 ft
// at this scale, a sixth short of a real lane): the path's node tables and exit
// angles are laid out for that distance, so the hooks reach the pocket.
inline constexpr float kFoulLineZ = 12.0f;
inline constexpr float kHeadPinZ = LaneLines::kPinZoneZ - 3.0f;  // just beyond the pin-zone line
inline constexpr float kDeckEndZ = -744.0f;   // 2 ft 10 in behind the head pin the pit begins
// The lane picture runs from its approach (+80 in its own frame) to the pit
// line (−780) with the foul line at 0; stretched so its foul line lies on ours
// and its top row on the deck's end.
inline constexpr float kPictureFoulToPit = 780.0f;
inline constexpr float kPictureApproach = 80.0f;
inline constexpr float kPictureStretch = (kFoulLineZ - kDeckEndZ) / kPictureFoulToPit;
inline constexpr float kApproachEndZ = kFoulLineZ + kPictureApproach * kPictureStretch;

// Gutters: 9.25 in wide, 1.875 in deep, the picture repeating every 85 units.
inline constexpr float kGutterWidth = 10.7f;
inline constexpr float kGutterDepth = 2.2f;
inline constexpr float kGutterChannelX = kHalfWidth + kGutterWidth * 0.5f;
inline constexpr float kGutterRepeat = 85.0f;

// The pit behind the deck, its floor well below the deck so a ball or pin in
// it cannot climb back, and the back panel closing it.
inline constexpr float kPitFloorY = -20.0f;
inline constexpr float kBackPanelZ = -815.0f;  // its front face
inline constexpr float kBackPanelHeight = 100.0f;  // the curtain reaches up behind the masking panel
// Side walls (kickbacks) flank the pin end.
inline constexpr float kSideWallStartZ = -610.0f;
inline constexpr float kSideWallHeight = 60.0f;
// An unseen hood over the pin end at this height, under the masking panel's
// top: the lift the ball gives a pin can throw it higher than the walls.
inline constexpr float kHoodY = 60.0f;
inline constexpr float kHoodFrontZ = -690.0f;
inline constexpr float kWallThickness = 2.0f;
inline constexpr float kSideWallX = kHalfWidth + kGutterWidth + kWallThickness * 0.5f;

// The pin-deck trigger: across lane and gutters, from behind the head pin (so
// the first pins are already tilting when the ball enters) to the deck's end,
// never reaching down into the pit, so a ball there cannot enter it again.
inline constexpr float kPinSoundTriggerFrontZ = -722.0f;
inline constexpr float kPinSoundTriggerBottomY = 0.5f;
inline constexpr float kPinSoundTriggerTopY = 40.0f;

// The ball rests just past the foul line.
inline constexpr float kBallStartZ = 0.0f;

// Surfaces. Two colliders in contact use the mean of their friction and of
// their bounciness: ball on pin bounces at about 0.5, pin on pin a little more.
// The oil runs two thirds of the way to the head pin (40 of a real lane's 60
// ft); the back end and the pin deck beyond it are drier. Every ball finds
// both a little different, within kSurfaceVariation of their means. The ball
// rides its path over the whole oiled front, so the seam between the two
// lies where nothing touches the wood.
inline constexpr float kOilLineZ = -470.0f;
inline constexpr float kLaneFriction = 0.12f;
inline constexpr float kBackEndFriction = 0.16f;
inline constexpr float kSurfaceVariation = 0.25f;
// A hook comes back this much further (units) for each whole mean of extra
// grip on the back end: within the variation above, its line at the pins
// moves by up to two or three boards from ball to ball, as on real oil.
inline constexpr float kHookCarryPerGrip = 11.0f;
inline constexpr float kLaneBounciness = 0.0f;
inline constexpr float kBallFriction = 0.2f;
inline constexpr float kBallBounciness = 0.5f;
inline constexpr float kPinFriction = 0.5f;
inline constexpr float kPinBounciness = 0.55f;
inline constexpr float kWallBounciness = 0.3f;
inline constexpr float kBackPanelBounciness = 0.0f;  // the curtain swallows what hits it
// Per second. The ball leaves its path at 18 mph and slides the rest of the way
// with its turn held: the air and the back end's grip bring it to the pins at
// 16.5 (a straight ball, the longer slide) to 17.5 mph.
inline constexpr float kBallDrag = 0.1f;
// A ball drops into its gutter with a hard push; the rough channel slows it
// towards a real gutter ball's pace.
inline constexpr float kGutterFriction = 1.2f;
inline constexpr float kBallMaxAngularVelocity = 200.0f;
inline constexpr float kPinLinearDrag = 0.05f;
inline constexpr float kPinAngularDrag = 0.3f;

// The bowler's camera behind the foul line; its vertical field of view is
// the game's 40 degrees.
inline constexpr glm::vec3 kBowlerCameraPosition{0.0f, 34.0f, kBallStartZ + 87.0f};
inline constexpr glm::vec3 kBowlerCameraLookAt{0.0f, 18.0f, kBallStartZ - 538.0f};
// Side to side it keeps the ball in sight this far beyond its centre, room
// for the ball, its angle readout and gutter mark: a narrow window widens the
// view as the ball slides out.
inline constexpr float kBowlerViewBeyondBall = 9.0f;
inline constexpr float kBowlerViewEaseBack = 100.0f;  // units rolled
// The pin-end camera, above and in front of the rack.
inline constexpr glm::vec3 kPinCameraPosition{0.0f, 40.0f, -590.0f};
inline constexpr glm::vec3 kPinCameraLookAt{0.0f, 2.0f, -725.0f};
inline constexpr float kPinCameraFov = 40.0f;
inline constexpr float kFarClip = 4000.0f;

// Scenery around the lane.
inline constexpr float kGroundY = -14.0f;
inline constexpr float kGroundRepeat = 120.0f;
inline constexpr float kBackdropDistance = 1100.0f;  // from the lane's centre line to the scenery walls
inline constexpr float kBackdropHeight = 900.0f;

}  // namespace Pindrake::lane
