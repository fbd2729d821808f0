#pragma once
// Sizes of the real pins, ball and rack at the game's scale, and the pin's
// turned profile, shared by the physics and the lane's meshes.
#include <array>
#include <vector>

#include <glm/glm.hpp>

#include "game/WorldScale.h"

namespace Pindrake {

inline constexpr float kPinHeight = Inches(15.0f);
inline constexpr float kPinCentreOfMassHeight = Inches(5.75f);
inline constexpr float kPinSpacing = Inches(12.0f);       // centre to centre in a row
inline constexpr float kPinRowSpacing = Inches(10.392f);  // between rows
inline constexpr float kBallRadius = Inches(8.55f) / 2.0f;
// Kilograms. The pin action follows the pin's mass against the ball's (about
// a quarter of it; the ball's is with the throw's other numbers).
inline constexpr float kPinMass = 2.05f;

// The pin's outline from the base up: (radius, height) in units.
const std::vector<glm::vec2>& PinProfile();

// The outline turned about +y in `segments` steps, for a convex hull.
std::vector<glm::vec3> PinHullPoints(int segments = 12);

// Spots of pins 1 to 10 with the head pin at `headPin`. Rows run away from
// the bowler (−z); +x is the bowler's left, so pin 2 is at +x and pin 3 at −x.
std::array<glm::vec3, 10> PinSpots(const glm::vec3& headPin);

}  // namespace Pindrake
