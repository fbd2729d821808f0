// Where the game looks for its assets: an installed game in its own share
// folder only, a game in the build tree in the trees it was built from.
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

#include "engine/Assets.h"
#include "engine/Log.h"
#include "support/TestEngine.h"

namespace {

namespace fs = std::filesystem;

// PINDRAKE_ASSETS would come first; these cases are about what follows it.
class AssetRoots : public testing::Test {
 protected:
  void SetUp() override {
    if (const char* v = std::getenv("PINDRAKE_ASSETS")) _saved = v;
    ::unsetenv("PINDRAKE_ASSETS");
  }
  void TearDown() override {
    if (_saved) ::setenv("PINDRAKE_ASSETS", _saved->c_str(), 1);
  }

 private:
  std::optional<std::string> _saved;
};

bool HasRoot(const engine::Assets& assets, const fs::path& wanted) {
  std::error_code ec;
  for (auto& root : assets.roots())
    if (fs::equivalent(root, wanted, ec)) return true;
  return false;
}

TEST_F(AssetRoots, AnInstalledGameUsesOnlyTheAssetsInstalledWithIt) {
  const fs::path prefix = testing_support::MakeTempDir("installed-game");
  fs::create_directories(prefix / "bin");
  fs::create_directories(prefix / "share/pindrake/assets");
  engine::Log log;
  engine::Assets assets(log);
  assets.UseDefaultRoots(prefix / "bin/pindrake");
  EXPECT_TRUE(HasRoot(assets, prefix / "share/pindrake/assets"));
  EXPECT_FALSE(HasRoot(assets, PINDRAKE_GENERATED_ASSETS_DIR));
  EXPECT_FALSE(HasRoot(assets, PINDRAKE_SOURCE_ASSETS_DIR));
  fs::remove_all(prefix);
}

TEST_F(AssetRoots, AGameOutsideAnInstalledLayoutFallsBackToTheBuildTree) {
  const fs::path folder = testing_support::MakeTempDir("loose-game");
  engine::Log log;
  engine::Assets assets(log);
  assets.UseDefaultRoots(folder / "pindrake");
  EXPECT_TRUE(HasRoot(assets, PINDRAKE_GENERATED_ASSETS_DIR));
  EXPECT_TRUE(HasRoot(assets, PINDRAKE_SOURCE_ASSETS_DIR));
  EXPECT_TRUE(assets.Exists("Localisation/Language.en", engine::Assets::TextExtensions()));
  fs::remove_all(folder);
}

}  // namespace
