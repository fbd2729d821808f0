#pragma once
// The pin as the player sees it: the turned outline of the physical pin,
// smoothed between its measured stations and rounded over the crown, so the
// silhouette holds up close at the pin-end view. The physics keeps its own
// coarse hull from the same stations.
#include <memory>
#include <vector>

#include <glm/glm.hpp>

namespace engine {
class Mesh;
}

namespace Pindrake {

// (radius, height) from the base up, `perSpan` points between two stations,
// ending on the axis at the top of the pin.
std::vector<glm::vec2> SmoothPinProfile(int perSpan = 3);

// The lathe mesh drawn for every pin.
std::shared_ptr<engine::Mesh> MakePinMesh();
// The same pin from the measured stations alone, half as many sides: what the
// lane's small reflection draws, and every camera that sees the pin small.
std::shared_ptr<engine::Mesh> MakeLowDetailPinMesh();

}  // namespace Pindrake
