#pragma once
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string_view>

#include "engine/Assets.h"
#include "engine/Log.h"

namespace fuzzing {

// A folder of this fuzzing process's own (in memory where the system offers
// it, so a run is not slowed by the disk), emptied before every input.
class FuzzFolder {
 public:
  FuzzFolder();
  ~FuzzFolder();
  const std::filesystem::path& path() const { return _path; }
  void Empty();
  // Writes the input as `relative` inside the folder, making its parents.
  void Write(const std::filesystem::path& relative, const uint8_t* data, size_t size);

 private:
  std::filesystem::path _path;
};

// One input as an asset file (`assetFile` with its extension) under an asset
// root of its own, and a log for what loading it says.
struct AssetInput {
  engine::Log log;
  engine::Assets assets{log};
  AssetInput(const std::filesystem::path& assetFile, const uint8_t* data, size_t size);
};

// Stops the run as a finding: a broken promise of the code under test.
[[noreturn]] void Finding(std::string_view what);

}  // namespace fuzzing
