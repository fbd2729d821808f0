#pragma once
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace pugi { class xml_document; }

namespace engine {

class Log;

// Assets by path ("Sound/InGame/pin_hit_3", "Localisation/Language.de"), looked up
// under a list of roots. The extension may be left off. A missing asset is a
// logged error and an empty result.
class Assets {
 public:
  explicit Assets(Log& log);

  // Roots in search order: $PINDRAKE_ASSETS, next to the executable, the build
  // tree (generated then committed), the install prefix. An executable in an
  // installed layout (../share/pindrake/assets beside it) uses only that folder
  // after $PINDRAKE_ASSETS.
  void UseDefaultRoots(const std::filesystem::path& executable = {});
  void AddRoot(const std::filesystem::path& root) { _roots.push_back(root); }
  void ClearRoots() { _roots.clear(); }
  const std::vector<std::filesystem::path>& roots() const { return _roots; }

  // The file behind an asset path, trying the given extensions when the path has none.
  std::optional<std::filesystem::path> Resolve(const std::string& assetPath,
                                               const std::vector<std::string>& extensions = {}) const;
  bool Exists(const std::string& assetPath, const std::vector<std::string>& extensions = {}) const;

  std::optional<std::string> LoadText(const std::string& assetPath);
  std::optional<std::vector<unsigned char>> LoadBinary(const std::string& assetPath);
  // Empty optional when missing or malformed (logged either way).
  std::optional<nlohmann::json> LoadJson(const std::string& assetPath);
  bool LoadXml(const std::string& assetPath, pugi::xml_document& document);

  // File names (without extension) of the assets in a folder, over every root,
  // each name once, sorted.
  std::vector<std::string> ListFolder(const std::string& folder) const;

  static const std::vector<std::string>& TextExtensions();

 private:
  std::optional<std::string> ReadAsset(const std::string& assetPath, const std::vector<std::string>& extensions,
                                       std::size_t cap);
  Log& _log;
  std::vector<std::filesystem::path> _roots;
};

}  // namespace engine
