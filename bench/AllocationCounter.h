#pragma once
// Counts every heap allocation of the program through the global operator
// new. Include it in exactly one file of a benchmark executable. With
// SplitDriverAllocations(true) each allocation's call stack is also looked at:
// those made inside the GL driver (Mesa, its LLVM, EGL, the GL dispatch) are
// counted apart, since our code cannot avoid them.
#include <dlfcn.h>
#include <execinfo.h>

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <new>

namespace bench {
inline std::atomic<long> gAllocations{0};
inline std::atomic<long> gDriverAllocations{0};
inline std::atomic<bool> gSplitDriver{false};
inline long Allocations() { return gAllocations.load(std::memory_order_relaxed); }
inline long DriverAllocations() { return gDriverAllocations.load(std::memory_order_relaxed); }
inline void SplitDriverAllocations(bool on) { gSplitDriver.store(on); }

inline bool CalledFromDriver() {
  static thread_local bool looking = false;  // backtrace may allocate on its first use
  if (looking) return false;
  looking = true;
  void* frames[48];
  const int n = backtrace(frames, 48);
  bool driver = false;
  for (int i = 1; i < n && !driver; ++i) {
    Dl_info info;
    if (!dladdr(frames[i], &info) || !info.dli_fname) continue;
    for (const char* part : {"/dri/", "libLLVM", "libEGL", "libGLES", "libGLdispatch", "libglapi", "libgallium", "libGLX"})
      if (std::strstr(info.dli_fname, part)) driver = true;
  }
  looking = false;
  return driver;
}
}  // namespace bench

void* operator new(std::size_t size) {
  bench::gAllocations.fetch_add(1, std::memory_order_relaxed);
  if (bench::gSplitDriver.load(std::memory_order_relaxed) && bench::CalledFromDriver())
    bench::gDriverAllocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
// Replacing the global pair is the point here; gcc cannot see that they match.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
#pragma GCC diagnostic pop
