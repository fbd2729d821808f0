#pragma once
// Runs fn(0..n-1) on a few threads; each call builds its own engine, so the
// calls share nothing. Results go into slots by index, so the output is the
// same whatever the thread count.
#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

namespace lanelab {

template <class Fn> void ParallelFor(int n, int threads, Fn fn) {
  std::atomic<int> next{0};
  auto work = [&] {
    for (int i = next++; i < n; i = next++) fn(i);
  };
  std::vector<std::thread> pool;
  for (int k = 1; k < std::max(1, threads); ++k) pool.emplace_back(work);
  work();
  for (auto& t : pool) t.join();
}

}  // namespace lanelab
