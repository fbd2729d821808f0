/*
 * Spreads an indexed loop over the calling thread and up to 15 short-lived helpers, then rethrows
 * the first recorded exception once all have joined.
 */
#include "Parallel.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

namespace assetgen::textures {

void ParallelFor(int count, const std::function<void(int)>& body) {
  const int workers = std::clamp(int(std::thread::hardware_concurrency()), 1, 16);
  if (workers == 1 || count < 2) {
    for (int i = 0; i < count; ++i) body(i);
    return;
  }
  std::atomic<int> next{0};
  std::exception_ptr failure;
  std::mutex failureLock;
  auto run = [&] {
    // Threads claim indices one at a time, so uneven bodies balance out. A throw loses only its
    // own index; the others still run.
    for (int i = next++; i < count; i = next++) {
      try {
        body(i);
      } catch (...) {
        std::lock_guard lock(failureLock);
        if (!failure) failure = std::current_exception();
      }
    }
  };
  std::vector<std::thread> threads;
  for (int t = 1; t < std::min(workers, count); ++t) threads.emplace_back(run);
  run();
  for (auto& t : threads) t.join();
  if (failure) std::rethrow_exception(failure);
}

}  // namespace assetgen::textures
