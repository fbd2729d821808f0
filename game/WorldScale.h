#pragma once
// The game's one statement of its scale: a world unit is a fixed number of
// inches, chosen so the lane's 41.5 in between the gutters are 48 units.
// Sizes in inches become units through Inches(); the physics learns the scale
// once, through UseWorldScale, and works out gravity and its thresholds.

namespace engine {
class Engine;
}

namespace Pindrake {

inline constexpr float kInchesPerUnit = 0.8646f;
inline constexpr float kMetresPerInch = 0.0254f;
inline constexpr float kUnitsPerMetre = 1.0f / (kInchesPerUnit * kMetresPerInch);

constexpr float Inches(float inches) { return inches / kInchesPerUnit; }

// The ball and pins were tuned under gravity and a bounce threshold given in
// units (446.6 units/s², 9 units/s) when the unit was taken as 2.196 cm. These
// are those figures in metres at the scale above, so tuned behaviour and every
// seeded game stay as they were; the standard 9.80665 m/s² and 0.2 m/s differ
// by 0.01 % and 1 %, enough to change which pins fall in a seeded game.
inline constexpr float kTunedGravity = 9.8077116f;           // metres per second squared
inline constexpr float kTunedBounceThreshold = 0.19764756f;  // metres per second

// Sets the engine's physics to the game's scale (part of SetUpEngineForGame).
void UseWorldScale(engine::Engine& engine);

}  // namespace Pindrake
