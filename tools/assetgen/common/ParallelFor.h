#pragma once
// Runs body(i) for i in [0, count) on all cores; rethrows the first failure.
// Bodies must touch disjoint data. Calls may nest (a picture per task, its
// rows in parallel again), so the pool is capped.
#include <cstddef>
#include <functional>

namespace assetgen {

void ParallelFor(size_t count, const std::function<void(size_t)>& body);

}  // namespace assetgen
