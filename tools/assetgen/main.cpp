// assetgen OUTPUT_DIR SOURCE_ASSETS [generator...]
// Runs the named generators (all when none are named). A stamp file records
// success so the build re-runs generation only when the generator changes.
#include "Generator.h"

#include <cstdio>
#include <exception>
#include <set>

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: assetgen OUTPUT_DIR SOURCE_ASSETS [generator...]\n");
    return 2;
  }
  assetgen::Context ctx{argv[1], argv[2]};
  std::set<std::string> wanted(argv + 3, argv + argc);
  int failures = 0;
  for (auto& [name, fn] : assetgen::Registry()) {
    if (!wanted.empty() && !wanted.count(name)) continue;
    try {
      fn(ctx);
    } catch (const std::exception& e) {
      std::fprintf(stderr, "assetgen: %s failed: %s\n", name.c_str(), e.what());
      ++failures;
    }
  }
  return failures == 0 ? 0 : 1;
}
