/*
 * Turns a relative asset path into a file under an ordered list of roots and hands back its
 * contents as text, bytes, JSON or XML. A load goes through ReadAsset, where Resolve picks the
 * file and ReadBoundedFile reads it under a size cap; JSON and XML are parsed from what LoadText
 * returns. The roots are shared by all lookups and have to be set before the first one, since
 * without roots nothing is found. Failed loads are logged here, while Resolve, Exists and
 * ListFolder stay silent.
 */
#include "engine/Assets.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>
#include <pugixml.hpp>

#include "engine/BoundedFile.h"
#include "engine/Log.h"

namespace engine {

namespace fs = std::filesystem;

// Where an installed executable finds its assets (bin/ and share/ side by side).
constexpr const char* kInstalledAssets = "../share/pindrake/assets";

Assets::Assets(Log& log) : _log(log) {}

const std::vector<std::string>& Assets::TextExtensions() {
  static const std::vector<std::string> ext{".xml", ".json", ".txt", ".bytes"};
  return ext;
}

// Starts from an empty list, so roots added earlier with AddRoot are lost. An empty
// PINDRAKE_ASSETS counts as unset.
void Assets::UseDefaultRoots(const fs::path& executable) {
  _roots.clear();
  if (const char* env = std::getenv("PINDRAKE_ASSETS"); env && *env) _roots.emplace_back(env);
  bool installed = false;
  if (!executable.empty()) {
    std::error_code ec;
    // Resolves symbolic links, so a link to the executable still finds the assets beside the real
    // file.
    const fs::path dir = fs::weakly_canonical(executable, ec).parent_path();
    for (const char* rel : {"assets", "generated-assets", "../generated-assets"})
      if (fs::is_directory(dir / rel, ec)) _roots.push_back(dir / rel);
    installed = fs::is_directory(dir / kInstalledAssets, ec);
    if (installed) _roots.push_back(dir / kInstalledAssets);
  }
  // An installed game uses the assets installed with it, never those of the
  // tree it was built in: a package missing a file must show it.
  if (installed) return;
  // These are not checked for existence: a root that is missing simply never matches in Resolve.
  _roots.emplace_back(PINDRAKE_GENERATED_ASSETS_DIR);
  _roots.emplace_back(PINDRAKE_SOURCE_ASSETS_DIR);
  _roots.emplace_back(PINDRAKE_INSTALL_ASSETS_DIR);
}

// The root is the outer loop, so an earlier root with "a.xml" wins over a later one holding "a"
// itself.
std::optional<fs::path> Assets::Resolve(const std::string& assetPath, const std::vector<std::string>& extensions) const {
  // Asset paths are relative and never climb out of a root.
  const fs::path rel(assetPath);
  // Joining an absolute path to a root would drop the root, so it is refused first.
  if (assetPath.empty() || rel.is_absolute()) return std::nullopt;
  for (auto& part : rel)
    if (part == "..") return std::nullopt;
  std::error_code ec;
  for (auto& root : _roots) {
    const fs::path exact = root / rel;
    if (fs::is_regular_file(exact, ec)) return exact;
    for (auto& ext : extensions) {
      fs::path withExt = exact;
      // Appends instead of replacing: "Language.de" is tried as "Language.de.xml", not
      // "Language.xml".
      withExt += ext;
      if (fs::is_regular_file(withExt, ec)) return withExt;
    }
  }
  return std::nullopt;
}

bool Assets::Exists(const std::string& assetPath, const std::vector<std::string>& extensions) const {
  return Resolve(assetPath, extensions).has_value();
}

std::vector<std::string> Assets::ListFolder(const std::string& folder) const {
  std::vector<std::string> names;
  const fs::path rel(folder);
  for (auto& part : rel)
    if (part == "..") return names;
  std::error_code ec;
  for (auto& root : _roots) {
    for (auto it = fs::directory_iterator(root / rel, ec); !ec && it != fs::directory_iterator(); it.increment(ec)) {
      if (!it->is_regular_file(ec)) continue;
      // stem() drops the last extension only, so "Language.de.xml" is listed as "Language.de".
      names.push_back(it->path().stem().string());
    }
    ec.clear();
  }
  // unique() removes neighbours only, hence the sort before it.
  std::sort(names.begin(), names.end());
  names.erase(std::unique(names.begin(), names.end()), names.end());
  return names;
}

std::optional<std::string> Assets::ReadAsset(const std::string& assetPath, const std::vector<std::string>& extensions,
                                             std::size_t cap) {
  auto file = Resolve(assetPath, extensions);
  if (!file) {
    _log.Error("asset not found: " + assetPath);
    return std::nullopt;
  }
  std::string why;
  auto bytes = ReadBoundedFile(*file, cap, why);
  if (!bytes) _log.Error("asset unreadable: " + file->string() + " " + why);
  return bytes;
}

std::optional<std::vector<unsigned char>> Assets::LoadBinary(const std::string& assetPath) {
  // The order matters for a path without extension: with x.png and x.wav in one folder, "x" gives
  // the picture.
  auto bytes = ReadAsset(assetPath, {".bytes", ".bin", ".png", ".wav", ".json", ".xml", ".txt"}, kBinaryAssetCap);
  if (!bytes) return std::nullopt;
  return std::vector<unsigned char>(bytes->begin(), bytes->end());
}

std::optional<std::string> Assets::LoadText(const std::string& assetPath) { return ReadAsset(assetPath, TextExtensions(), kTextAssetCap); }

std::optional<nlohmann::json> Assets::LoadJson(const std::string& assetPath) {
  auto text = LoadText(assetPath);
  if (!text) return std::nullopt;
  // The false turns exceptions off; a syntax error then comes back as a discarded value.
  auto doc = nlohmann::json::parse(*text, nullptr, false);
  if (doc.is_discarded()) {
    _log.Error("asset is not valid JSON: " + assetPath);
    return std::nullopt;
  }
  return doc;
}

bool Assets::LoadXml(const std::string& assetPath, pugi::xml_document& document) {
  auto text = LoadText(assetPath);
  if (!text) return false;
  // load_buffer parses its own copy, so the document does not depend on the local text afterwards.
  auto result = document.load_buffer(text->data(), text->size());
  if (!result) {
    _log.Error("asset is not valid XML: " + assetPath + " (" + result.description() + ")");
    return false;
  }
  return true;
}

}  // namespace engine
