/*
 * Hands out indexes from a shared atomic counter to the calling thread and at most 15 others, so
 * uneven items balance themselves.
 */
#include "common/ParallelFor.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

namespace assetgen {

void ParallelFor(size_t count, const std::function<void(size_t)>& body) {
  // hardware_concurrency may return 0, which the clamp raises to 1.
  const size_t workers = std::min<size_t>(std::clamp(std::thread::hardware_concurrency(), 1u, 16u), count);
  if (workers <= 1) {
    for (size_t i = 0; i < count; ++i) body(i);
    return;
  }
  std::atomic<size_t> next{0};
  std::exception_ptr failure;
  std::mutex failureMutex;
  auto worker = [&] {
    for (size_t i = next++; i < count; i = next++) {
      try {
        body(i);
      } catch (...) {
        std::lock_guard lock(failureMutex);
        // A failure does not stop the remaining indexes; later exceptions are dropped.
        if (!failure) failure = std::current_exception();
      }
    }
  };
  std::vector<std::thread> pool;
  for (size_t t = 1; t < workers; ++t) pool.emplace_back(worker);
  worker();
  // The threads use the locals above by reference, so they must finish before this function
  // returns or throws.
  for (auto& t : pool) t.join();
  if (failure) std::rethrow_exception(failure);
}

}  // namespace assetgen
