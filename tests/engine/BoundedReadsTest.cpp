// Files the game reads but did not write are read only when they are regular
// files of a sane size: a link to an endless device, a FIFO nobody writes or a
// huge file gets a clear reason and the defaults, never a hang or a heap filled.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "engine/Assets.h"
#include "engine/BoundedFile.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/input/ScriptedInput.h"
#include "support/TestEngine.h"

namespace {

namespace fs = std::filesystem;

struct BadFile {
  const char* name;
  const char* reason;  // what the reader says of it
  std::function<void(const fs::path&)> make;
};

void PrintTo(const BadFile& file, std::ostream* out) { *out << file.name; }

void LinkTo(const fs::path& target, const fs::path& at) { fs::create_symlink(target, at); }

const BadFile kBadFiles[] = {
    {"LinkToDevZero", "is not a regular file", [](const fs::path& at) { LinkTo("/dev/zero", at); }},
    {"LinkToDevFull", "is not a regular file", [](const fs::path& at) { LinkTo("/dev/full", at); }},
    {"FifoWithoutWriter", "is not a regular file", [](const fs::path& at) { ASSERT_EQ(::mkfifo(at.c_str(), 0600), 0); }},
    {"Folder", "is a folder", [](const fs::path& at) { fs::create_directory(at); }},
    {"TooLarge", "is larger than", [](const fs::path& at) {
       std::ofstream out(at, std::ios::binary);
       out << "{\"Best Score\": 1, \"pad\": \"" << std::string(engine::kTextAssetCap, 'x') << "\"}";
     }},
};

class BoundedReads : public testing::TestWithParam<BadFile> {
 protected:
  fs::path dir = testing_support::MakeTempDir("bounded");
  ~BoundedReads() override { fs::remove_all(dir); }
};

TEST_P(BoundedReads, PreferencesStartWithDefaultsAndSayWhy) {
  GetParam().make(dir / "prefs.json");
  engine::Log log;
  engine::Prefs prefs(log);
  prefs.Open(dir);
  EXPECT_EQ(prefs.GetInt("Best Score"), 0);
  EXPECT_TRUE(log.Contains(GetParam().reason)) << GetParam().name;
  EXPECT_TRUE(log.Contains("started with defaults")) << GetParam().name;
  prefs.SetInt("Best Score", 3);
  EXPECT_TRUE(prefs.Save());
}

TEST_P(BoundedReads, AScriptIsRefusedWithItsReason) {
  GetParam().make(dir / "script.txt");
  engine::ScriptedInput script;
  std::string error;
  EXPECT_FALSE(script.LoadFile((dir / "script.txt").string(), error));
  EXPECT_NE(error.find(GetParam().reason), std::string::npos) << error;
}

TEST_P(BoundedReads, AStringTableOrDescriptorIsALoggedMissingAsset) {
  fs::create_directories(dir / "assets/Localisation");
  GetParam().make(dir / "assets/Localisation/Language.de.xml");
  engine::Log log;
  engine::Assets assets(log);
  assets.AddRoot(dir / "assets");
  EXPECT_FALSE(assets.LoadText("Localisation/Language.de").has_value());
  // Named in an error line, as a missing asset is (what is no regular file is not looked at).
  EXPECT_GE(log.CountOfType(engine::LogType::Error), 1u) << GetParam().name;
  EXPECT_TRUE(log.Contains("Language.de")) << GetParam().name;
}

INSTANTIATE_TEST_SUITE_P(Files, BoundedReads, testing::ValuesIn(kBadFiles),
                         [](const testing::TestParamInfo<BadFile>& info) { return std::string(info.param.name); });

TEST(BoundedFile, ReadsARegularFileWholeUpToItsCap) {
  const fs::path dir = testing_support::MakeTempDir("bounded-ok");
  { std::ofstream(dir / "f", std::ios::binary) << std::string(1000, 'a'); }
  std::string why;
  EXPECT_EQ(engine::ReadBoundedFile(dir / "f", 1000, why).value_or(""), std::string(1000, 'a'));
  EXPECT_FALSE(engine::ReadBoundedFile(dir / "f", 999, why).has_value());
  EXPECT_EQ(why, "is larger than 999 bytes");
  fs::remove_all(dir);
}

}  // namespace
