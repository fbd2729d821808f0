#pragma once
// Runs body(i) for i in [0, count) on all cores; rethrows the first failure.
#include <cstddef>
#include <functional>

namespace assetgen::atlases {

void ParallelFor(size_t count, const std::function<void(size_t)>& body);

}  // namespace assetgen::atlases
