#pragma once
#include <functional>

namespace assetgen::textures {

// Runs body(0) .. body(count - 1) on all cores. Bodies must touch disjoint data.
void ParallelFor(int count, const std::function<void(int)>& body);

}  // namespace assetgen::textures
