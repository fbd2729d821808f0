#pragma once
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace engine {
class GameObject;
}

namespace Pindrake {

// What the cover-flow rows share: the scoreboards, the balls and the alleys.
enum class CoverFlowPhase { SelectedMenu = 0, Moving = 1, Ended = 2, Released = 3 };
enum class CoverFlowStep { None, Left, Right };

// A moving touch makes a step each time it is a threshold beyond where the
// last step started; the start then follows, so a long drag makes several.
CoverFlowStep SwipeStep(glm::vec2& start, glm::vec2 at, float threshold);

// Carries out one queued move on a row of `count` tiles, left moves first.
// With `wrap` the row goes round at its ends; without, a move past an end is
// used up standing still. False when both queues are empty.
bool TakeQueuedMove(int& queueLeft, int& queueRight, int& selected, int& head, int count, bool wrap);

// Stands tile i at origin + i x spacing and returns the 2n - 1 stations the
// tiles glide between, each moved by `offset`; station n - 1 is the middle.
std::vector<glm::vec3> LayOutRow(const std::vector<engine::GameObject*>& tiles, const glm::vec3& origin,
                                 const glm::vec3& spacing, const glm::vec3& offset);

// Spherical interpolation of two position vectors: the direction turns, the length blends.
glm::vec3 SlerpVectors(const glm::vec3& a, const glm::vec3& b, float t);

// Moves tile i the share `t` of the way to station i + head, on a curve that
// slows as it arrives.
void GlideToStations(const std::vector<engine::GameObject*>& tiles, const std::vector<glm::vec3>& stations, int head,
                     float t);

}  // namespace Pindrake
