/*
 * Gives a fuzz target a private temporary folder and puts each input there as a file for a loader
 * to open. AssetInput keeps one folder for the whole process, so it must empty it before writing
 * the next input. Failing to make the folder or write the file ends in Finding, which aborts.
 */
#include "fuzz/FuzzFolder.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include <unistd.h>

namespace fuzzing {

namespace fs = std::filesystem;

FuzzFolder::FuzzFolder() {
  std::error_code ec;
  const fs::path base = fs::is_directory("/dev/shm", ec) ? fs::path("/dev/shm") : fs::temp_directory_path();
  std::string pattern = (base / "pindrake-fuzz-XXXXXX").string();
  // mkdtemp replaces the X's in place, so the pattern must be a writable string and holds the real
  // path afterwards.
  if (!::mkdtemp(pattern.data())) Finding("cannot make a private folder");
  _path = pattern;
}

FuzzFolder::~FuzzFolder() {
  std::error_code ec;
  fs::remove_all(_path, ec);
}

void FuzzFolder::Empty() {
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(_path, ec)) fs::remove_all(entry.path(), ec);
}

void FuzzFolder::Write(const fs::path& relative, const uint8_t* data, size_t size) {
  const fs::path file = _path / relative;
  std::error_code ec;
  fs::create_directories(file.parent_path(), ec);
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  if (!out) Finding("cannot write the input");
}

AssetInput::AssetInput(const fs::path& assetFile, const uint8_t* data, size_t size) {
  static FuzzFolder root;
  root.Empty();
  root.Write(assetFile, data, size);
  assets.ClearRoots();
  assets.AddRoot(root.path());
}

void Finding(std::string_view what) {
  // A string_view need not end in a null, so its length is given as the precision.
  std::fprintf(stderr, "fuzz finding: %.*s\n", static_cast<int>(what.size()), what.data());
  std::abort();
}

}  // namespace fuzzing
