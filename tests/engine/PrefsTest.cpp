#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "engine/Log.h"
#include "engine/Prefs.h"
#include "support/TestEngine.h"

using namespace engine;
using testing_support::MakeTempDir;

namespace {
struct Store {
  Log log;
  std::filesystem::path dir = MakeTempDir("prefs");
  Prefs prefs{log};
  Store() { prefs.Open(dir); }
  ~Store() { std::filesystem::remove_all(dir); }
  void Reopen() { prefs.Open(dir); }
};
}  // namespace

TEST(Prefs, MissingKeysReadTheirDefaults) {
  Store s;
  EXPECT_EQ(s.prefs.GetInt("numberOfPlayers"), 0);
  EXPECT_EQ(s.prefs.GetFloat("TrackVolume"), 0.0f);
  EXPECT_EQ(s.prefs.GetString("cws_defaultLanguage"), "");
  EXPECT_FALSE(s.prefs.HasKey("Best Score"));
  EXPECT_FALSE(ArrayPrefs::GetBool(s.prefs, "SurvivialMode"));
  EXPECT_FALSE(GetTextBool(s.prefs, "Paused"));
  EXPECT_TRUE(ArrayPrefs::GetIntArray(s.prefs, "ScoreQueue").empty());
  EXPECT_TRUE(ArrayPrefs::GetStringArray(s.prefs, "SurvivalOrdering").empty());
}

TEST(Prefs, BooleanConventions) {
  Store s;
  struct TextCase { const char* stored; bool reads; };
  for (auto c : {TextCase{"true", true}, {"True", false}, {"1", false}, {"false", false}, {"", false}}) {
    s.prefs.SetString("Paused", c.stored);
    EXPECT_EQ(GetTextBool(s.prefs, "Paused"), c.reads) << c.stored;
  }
  struct IntCase { int stored; bool reads; };
  for (auto c : {IntCase{1, true}, {0, false}, {2, false}, {-1, false}}) {
    s.prefs.SetInt("SurvivialMode", c.stored);
    EXPECT_EQ(ArrayPrefs::GetBool(s.prefs, "SurvivialMode"), c.reads) << c.stored;
  }
  ArrayPrefs::SetBool(s.prefs, "SurvivialMode", true);
  EXPECT_EQ(s.prefs.GetInt("SurvivialMode"), 1);
  ArrayPrefs::SetBool(s.prefs, "SurvivialMode", false);
  EXPECT_EQ(s.prefs.GetInt("SurvivialMode"), 0);
}

TEST(Prefs, KeysAreCaseSensitiveAndDeleteWorks) {
  Store s;
  s.prefs.SetInt("Number Of Games Played", 3);
  s.prefs.SetInt("Number of Gutters", 7);
  EXPECT_EQ(s.prefs.GetInt("Number Of Games Played"), 3);
  EXPECT_EQ(s.prefs.GetInt("Number of Games Played"), 0);
  s.prefs.DeleteKey("Number of Gutters");
  EXPECT_FALSE(s.prefs.HasKey("Number of Gutters"));
  EXPECT_EQ(s.prefs.GetInt("Number of Gutters"), 0);
}

TEST(Prefs, ValuesAndArraysRoundTripThroughTheFile) {
  Store s;
  s.prefs.SetInt("Best Score", 278);
  s.prefs.SetFloat("SFXVolume", 0.5f);
  s.prefs.SetFloat("TrackVolume", 1.0f);
  s.prefs.SetString("cws_defaultLanguage", "en");
  ArrayPrefs::SetIntArray(s.prefs, "ScoreQueue", {95, 120, 300, 0});
  ArrayPrefs::SetStringArray(s.prefs, "SurvivalOrdering", {"a b", "c,\"d\"", ""});
  ArrayPrefs::SetIntArray(s.prefs, "Empty", {});
  ASSERT_TRUE(s.prefs.Save());
  s.Reopen();
  EXPECT_EQ(s.prefs.GetInt("Best Score"), 278);
  EXPECT_FLOAT_EQ(s.prefs.GetFloat("SFXVolume"), 0.5f);
  EXPECT_FLOAT_EQ(s.prefs.GetFloat("TrackVolume"), 1.0f) << "a whole float must stay a float";
  EXPECT_EQ(s.prefs.GetString("cws_defaultLanguage"), "en");
  EXPECT_EQ(ArrayPrefs::GetIntArray(s.prefs, "ScoreQueue"), (std::vector<int>{95, 120, 300, 0}));
  EXPECT_EQ(ArrayPrefs::GetStringArray(s.prefs, "SurvivalOrdering"), (std::vector<std::string>{"a b", "c,\"d\"", ""}));
  EXPECT_TRUE(s.prefs.HasKey("Empty"));
  EXPECT_TRUE(ArrayPrefs::GetIntArray(s.prefs, "Empty").empty());
}

TEST(Prefs, ASaveInterruptedBeforeTheRenameLeavesThePreviousFile) {
  Store s;
  s.prefs.SetInt("Best Score", 100);
  ASSERT_TRUE(s.prefs.Save());
  s.prefs.SetInt("Best Score", 200);
  s.prefs.FailNextSaveBeforeRename();
  EXPECT_FALSE(s.prefs.Save());
  Store reader;
  reader.prefs.Open(s.dir);
  EXPECT_EQ(reader.prefs.GetInt("Best Score"), 100);
  // The next save goes through.
  ASSERT_TRUE(s.prefs.Save());
  reader.prefs.Open(s.dir);
  EXPECT_EQ(reader.prefs.GetInt("Best Score"), 200);
}

TEST(Prefs, ACorruptFileIsMovedAsideLoggedAndDefaultsLoad) {
  for (const char* content : {"{\"Best Score\": 12", "not json at all", "[1,2,3]", ""}) {
    Store s;
    { std::ofstream(s.dir / "prefs.json") << content; }
    s.Reopen();
    EXPECT_EQ(s.prefs.GetInt("Best Score"), 0) << content;
    EXPECT_EQ(s.log.CountOfType(LogType::Error), 1u) << content;
    int aside = 0;
    for (auto& f : std::filesystem::directory_iterator(s.dir))
      aside += f.path().filename().string().rfind("prefs.json.unreadable-", 0) == 0;
    EXPECT_EQ(aside, 1) << content;
    s.prefs.SetInt("Best Score", 5);
    EXPECT_TRUE(s.prefs.Save());
  }
}

TEST(Prefs, SceneLoadSavesTheStore) {
  testing_support::TestEngine t;
  t->RegisterScene("x", [](Engine&) {});
  t->prefs.SetInt("Frames Bowled", 10);
  t->LoadScene("x");
  t.Frames(1);
  Log log;
  Prefs reader(log);
  reader.Open(t.prefsDir);
  EXPECT_EQ(reader.GetInt("Frames Bowled"), 10);
}

TEST(Prefs, StoredArraysReadOnlyAsFlatArraysOfTheirKind) {
  Store s;
  const std::string deep = std::string(300000, '[') + std::string(300000, ']');
  struct Case { std::string stored; std::vector<int> ints; std::vector<std::string> strings; bool warns; };
  const Case cases[] = {
      {"[95,120,300]", {95, 120, 300}, {}, true},  // read as strings it is the wrong kind
      {"[\"Pia\",\"[x]\",\"a\\\"]\"]", {}, {"Pia", "[x]", "a\"]"}, true},
      {"[]", {}, {}, false},
      {deep, {}, {}, true},  // would overflow the stack if copied
      {"[[1],[2]]", {}, {}, true},
      {"[1,\"two\"]", {}, {}, true},
      {"[1.5]", {}, {}, true},
      {"[4294967396]", {}, {}, true},
      {"{\"a\":[1]}", {}, {}, true},
      {"not json", {}, {}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored.substr(0, 40));
    s.prefs.SetString("ScoreQueue", c.stored);
    s.log.Clear();
    EXPECT_EQ(ArrayPrefs::GetIntArray(s.prefs, "ScoreQueue"), c.ints);
    const bool warnedAsInts = s.log.Contains("is not a flat array");
    s.log.Clear();
    EXPECT_EQ(ArrayPrefs::GetStringArray(s.prefs, "ScoreQueue"), c.strings);
    const bool warnedAsStrings = s.log.Contains("is not a flat array");
    EXPECT_EQ(warnedAsInts || warnedAsStrings, c.warns);
    if (!c.ints.empty()) {
      EXPECT_FALSE(warnedAsInts);
    }
    if (!c.strings.empty()) {
      EXPECT_FALSE(warnedAsStrings);
    }
  }
}

TEST(Prefs, NumbersTheStoreCannotHoldReadAsTheirDefaults) {
  Store s;
  {
    std::ofstream file(s.dir / "prefs.json");
    file << R"({"Best Score": 4294967396, "Frames": -2147483649, "Most": 2147483647, "Least": -2147483648,
                "SFXVolume": 1e39, "TrackVolume": 0.5, "Huge": 18446744073709551615})";
  }
  s.Reopen();
  EXPECT_EQ(s.prefs.GetInt("Best Score", 7), 7);
  EXPECT_EQ(s.prefs.GetInt("Frames", 7), 7);
  EXPECT_EQ(s.prefs.GetInt("Huge", 7), 7);
  EXPECT_EQ(s.prefs.GetInt("Most"), 2147483647);
  EXPECT_EQ(s.prefs.GetInt("Least"), -2147483647 - 1);
  EXPECT_EQ(s.prefs.GetFloat("SFXVolume", 1.0f), 1.0f);
  EXPECT_EQ(s.prefs.GetFloat("TrackVolume"), 0.5f);
  EXPECT_TRUE(s.log.Contains("\"Best Score\" is out of range"));
  EXPECT_TRUE(s.log.Contains("\"SFXVolume\" is out of range"));
}

TEST(Prefs, SavingNeverWritesThroughAPlantedLinkAndKeepsTheFileToItsUser) {
  namespace fs = std::filesystem;
  const fs::path root = MakeTempDir("prefs-owner");
  const fs::path folder = root / "made-here";
  const fs::path victim = root / "victim.txt";
  std::ofstream(victim) << "keep me";
  Log log;
  Prefs prefs{log};
  prefs.Open(folder);
  // Links at the names a save might use.
  fs::create_symlink(victim, folder / "prefs.json.tmp");
  prefs.SetInt("Best Score", 278);
  ASSERT_TRUE(prefs.Save());
  std::ifstream in(victim);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "keep me");
  const auto perms = fs::status(folder / "prefs.json").permissions();
  EXPECT_EQ(perms & (fs::perms::group_all | fs::perms::others_all), fs::perms::none) << "prefs.json is the user's alone";
  EXPECT_EQ(fs::status(folder).permissions() & (fs::perms::group_all | fs::perms::others_all), fs::perms::none);
  int leftovers = 0;
  for (const auto& entry : fs::directory_iterator(folder))
    if (entry.path().filename() != "prefs.json" && entry.path().filename() != "prefs.json.tmp") ++leftovers;
  EXPECT_EQ(leftovers, 0) << "no temporary file stays behind";
  Prefs again{log};
  again.Open(folder);
  EXPECT_EQ(again.GetInt("Best Score"), 278);
  fs::remove_all(root);
}
