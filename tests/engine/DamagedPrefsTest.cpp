// One value the reader cannot take (a number beyond any double, a lone UTF-16
// surrogate, a byte that is not UTF-8) costs that key, not the whole career.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/Log.h"
#include "engine/Prefs.h"
#include "support/TestEngine.h"

namespace {

namespace fs = std::filesystem;

std::string ReadAll(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

struct Damage {
  const char* name;
  const char* value;  // the raw JSON of the damaged member's value
};

void PrintTo(const Damage& damage, std::ostream* out) { *out << damage.name; }

class DamagedPrefs : public testing::TestWithParam<Damage> {};

TEST_P(DamagedPrefs, EveryOtherKeyIsKeptAndTheOriginalSetAside) {
  const fs::path dir = testing_support::MakeTempDir("damaged-prefs");
  const std::string original = std::string("{\n  \"Best Score\": 257,\n  \"SFXVolume\": 0.25,\n  \"Damaged\": ") +
                               GetParam().value + ",\n  \"cws_defaultLanguage\": \"German\",\n  \"Number Of Games Played\": 41\n}\n";
  { std::ofstream(dir / "prefs.json", std::ios::binary) << original; }
  engine::Log log;
  {
    engine::Prefs prefs(log);
    prefs.Open(dir);
    EXPECT_EQ(prefs.GetInt("Best Score"), 257);
    EXPECT_FLOAT_EQ(prefs.GetFloat("SFXVolume"), 0.25f);
    EXPECT_EQ(prefs.GetString("cws_defaultLanguage"), "German");
    EXPECT_EQ(prefs.GetInt("Number Of Games Played"), 41);
    EXPECT_FALSE(prefs.HasKey("Damaged"));
    EXPECT_TRUE(log.Contains("\"Damaged\" is damaged; it reads as its default")) << GetParam().name;
    // The damaged original is kept aside, byte for byte.
    int aside = 0;
    for (auto& f : fs::directory_iterator(dir))
      if (f.path().filename().string().rfind("prefs.json.unreadable-", 0) == 0) {
        ++aside;
        EXPECT_EQ(ReadAll(f.path()), original);
      }
    EXPECT_EQ(aside, 1) << GetParam().name;
    prefs.Save();
  }
  // What was kept is saved clean and reads back whole next time.
  engine::Log next;
  engine::Prefs again(next);
  again.Open(dir);
  EXPECT_EQ(again.GetInt("Number Of Games Played"), 41);
  EXPECT_EQ(next.CountOfType(engine::LogType::Error), 0u);
  if (!HasFailure()) fs::remove_all(dir);
}

INSTANTIATE_TEST_SUITE_P(Values, DamagedPrefs,
                         testing::Values(Damage{"HugeNumber", "1e400"}, Damage{"LoneSurrogate", "\"\\ud800\""},
                                         Damage{"NotUtf8", "\"caf\xE9\""}),
                         [](const testing::TestParamInfo<Damage>& info) { return std::string(info.param.name); });

}  // namespace
