/*
 * Exercises the preference store against real files in temporary folders: typed reads and
 * defaults, arrays kept under one key, damaged files, and who may write. Values live in memory
 * until Save, so tests of the file open it again or read it through a second Prefs. The first
 * store to open a folder holds it until it opens another, is destroyed or is told the folder is
 * held elsewhere. A store that opens a held folder can read the file but its saves fail, and
 * several tests depend on that order.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>

#include <unistd.h>

#include "engine/Log.h"
#include "engine/Prefs.h"
#include "support/TestEngine.h"

using namespace engine;
using testing_support::MakeTempDir;

namespace {
// A store on its own temporary folder. The log is declared before prefs because members are built
// in order and prefs is constructed with it. The destructor removes dir, which stays the original
// folder even when a test opens prefs on another one.
struct Store {
  Log log;
  std::filesystem::path dir = MakeTempDir("prefs");
  Prefs prefs{log};
  Store() { prefs.Open(dir); }
  ~Store() { std::filesystem::remove_all(dir); }
  // Reads the file again, so that later checks see what is on disk.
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
  // Only the exact lower-case text "true" reads as true; "1" and "True" do not.
  for (auto c : {TextCase{"true", true}, {"True", false}, {"1", false}, {"false", false}, {"", false}}) {
    s.prefs.SetString("Paused", c.stored);
    EXPECT_EQ(GetTextBool(s.prefs, "Paused"), c.reads) << c.stored;
  }
  struct IntCase { int stored; bool reads; };
  // The integer form is just as strict: only 1 is true, so 2 and -1 read as false.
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
  // This key differs from the stored one only in the small "o" of "of", so it reads as missing.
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
  // A space, a comma, quotes and an empty string would not survive a plain join and split on a
  // separator.
  ArrayPrefs::SetStringArray(s.prefs, "SurvivalOrdering", {"a b", "c,\"d\"", ""});
  // An empty array still stores its key, which sets it apart from an array that was never saved.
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
  // Makes one save fail at the point where the finished temporary file would replace prefs.json;
  // the save after it works normally.
  s.prefs.FailNextSaveBeforeRename();
  EXPECT_FALSE(s.prefs.Save());
  Store reader;
  // The reader opens a folder that s still holds, which is enough for reading. It has to open it
  // again below to see the second save.
  reader.prefs.Open(s.dir);
  EXPECT_EQ(reader.prefs.GetInt("Best Score"), 100);
  // The next save goes through.
  ASSERT_TRUE(s.prefs.Save());
  reader.prefs.Open(s.dir);
  EXPECT_EQ(reader.prefs.GetInt("Best Score"), 200);
}

TEST(Prefs, ACorruptFileIsMovedAsideLoggedAndWhatReadsIsKept) {
  struct Case {
    const char* content;
    int bestScore;  // what a file cut short still holds reads back
  };
  // The file cut short still gives up its 12. Valid JSON that is not an object, and an empty file,
  // count as corrupt too.
  for (const Case c : {Case{"{\"Best Score\": 12", 12}, {"not json at all", 0}, {"[1,2,3]", 0}, {"", 0}}) {
    const char* content = c.content;
    Store s;
    { std::ofstream(s.dir / "prefs.json") << content; }
    s.Reopen();
    EXPECT_EQ(s.prefs.GetInt("Best Score"), c.bestScore) << content;
    // Exactly one error per corrupt file, so the player is told once.
    EXPECT_EQ(s.log.CountOfType(LogType::Error), 1u) << content;
    int aside = 0;
    for (auto& f : std::filesystem::directory_iterator(s.dir))
      aside += f.path().filename().string().rfind("prefs.json.unreadable-", 0) == 0;
    EXPECT_EQ(aside, 1) << content;
    // Moving the bad file aside must leave the store able to save in the same folder.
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
  // A separate store reads the folder, so the 10 can only come from the file and not from the
  // engine's memory.
  Prefs reader(log);
  reader.Open(t.prefsDir);
  EXPECT_EQ(reader.GetInt("Frames Bowled"), 10);
}

TEST(Prefs, StoredArraysReadOnlyAsFlatArraysOfTheirKind) {
  Store s;
  // 300,000 nested arrays, deep enough to exhaust the stack of code that recurses once per level.
  const std::string deep = std::string(300000, '[') + std::string(300000, ']');
  // The warns field is true when at least one of the two readings, as integers or as strings, logs
  // a warning. Only the empty array suits both kinds.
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
    // Cut to 40 characters because the deep case is 600,000 long.
    SCOPED_TRACE(c.stored.substr(0, 40));
    s.prefs.SetString("ScoreQueue", c.stored);
    // Cleared before each reading, so that a warning is counted for the reading that caused it.
    s.log.Clear();
    EXPECT_EQ(ArrayPrefs::GetIntArray(s.prefs, "ScoreQueue"), c.ints);
    const bool warnedAsInts = s.log.Contains("is not a flat array");
    s.log.Clear();
    EXPECT_EQ(ArrayPrefs::GetStringArray(s.prefs, "ScoreQueue"), c.strings);
    const bool warnedAsStrings = s.log.Contains("is not a flat array");
    EXPECT_EQ(warnedAsInts || warnedAsStrings, c.warns);
    // The kind that did read must not have warned; the warning has to come from the other one.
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
    // Each bad number would turn into a believable one if it were cut to 32 bits: 4294967396 is
    // 2^32 + 100 and would read as 100, -2147483649 as 2147483647, and 18446744073709551615 as -1.
    // 1e39 is beyond the largest float, about 3.4e38. Most and Least are the exact limits of int
    // and must be kept.
    file << R"({"Best Score": 4294967396, "Frames": -2147483649, "Most": 2147483647, "Least": -2147483648,
                "SFXVolume": 1e39, "TrackVolume": 0.5, "Huge": 18446744073709551615})";
  }
  s.Reopen();
  // The default of 7 differs from 0 and from every wrapped value, so reading 7 proves the default
  // was used.
  EXPECT_EQ(s.prefs.GetInt("Best Score", 7), 7);
  EXPECT_EQ(s.prefs.GetInt("Frames", 7), 7);
  EXPECT_EQ(s.prefs.GetInt("Huge", 7), 7);
  EXPECT_EQ(s.prefs.GetInt("Most"), 2147483647);
  // Written as a subtraction because 2147483648 does not fit an int, and the minus sign is applied
  // only after the literal.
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
  // The folder does not exist yet; opening the store creates it, and its permissions are checked
  // below.
  prefs.Open(folder);
  // Links at the names a save might use.
  fs::create_symlink(victim, folder / "prefs.json.tmp");
  prefs.SetInt("Best Score", 278);
  ASSERT_TRUE(prefs.Save());
  std::ifstream in(victim);
  // Had the save written through the link, this text would have been replaced.
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "keep me");
  const auto perms = fs::status(folder / "prefs.json").permissions();
  EXPECT_EQ(perms & (fs::perms::group_all | fs::perms::others_all), fs::perms::none) << "prefs.json is the user's alone";
  EXPECT_EQ(fs::status(folder).permissions() & (fs::perms::group_all | fs::perms::others_all), fs::perms::none);
  int leftovers = 0;
  // Skips the preferences, the link made above and the lock file; anything else would be a
  // temporary of the save.
  for (const auto& entry : fs::directory_iterator(folder))
    if (entry.path().filename() != "prefs.json" && entry.path().filename() != "prefs.json.tmp" &&
        entry.path().filename() != "prefs.lock")
      ++leftovers;
  EXPECT_EQ(leftovers, 0) << "no temporary file stays behind";
  Prefs again{log};
  again.Open(folder);
  EXPECT_EQ(again.GetInt("Best Score"), 278);
  fs::remove_all(root);
}

// A game killed inside a save leaves its temporary; the next game to take the folder
// clears it, and nothing else: not a file set aside, not one of the player's own, and
// not while another game holds the folder (it may be that game's save under way).
TEST(Prefs, TheGameThatTakesTheFolderRemovesTornSavesOnly) {
  Store s;
  s.prefs.SetInt("Best Score", 120);
  ASSERT_TRUE(s.prefs.Save());
  const auto dir = s.dir;
  const char* torn = "prefs.json.save-Ab12Cd";
  // Names close to a torn save that must survive: one set aside, one of the player's own, and one
  // whose ending has eight characters where the torn file's has six.
  const char* kept[] = {"prefs.json.unreadable-1766000000", "prefs.json.backup", "prefs.json.save-toolong1"};
  std::ofstream(dir / torn) << "{\"Best Sc";
  for (const char* name : kept) std::ofstream(dir / name) << "{}";

  Log log;
  Prefs second{log};
  second.Open(dir);
  EXPECT_TRUE(std::filesystem::exists(dir / torn)) << "the holder may be saving";

  // Opening another folder releases this one. The second store never held it, so the next one to
  // open it can take it.
  s.prefs.Open(MakeTempDir("prefs-elsewhere"));
  Prefs next{log};
  next.Open(dir);
  EXPECT_FALSE(std::filesystem::exists(dir / torn));
  for (const char* name : kept) EXPECT_TRUE(std::filesystem::exists(dir / name)) << name;
  EXPECT_EQ(next.GetInt("Best Score"), 120);
  EXPECT_TRUE(log.Contains("left by a save cut short"));
}

TEST(Prefs, ASecondStoreOnATakenFolderSaysSoAndNeverOverwritesTheFirst) {
  Store first;
  first.prefs.SetInt("Best Score", 200);
  ASSERT_TRUE(first.prefs.Save());
  Log log;
  Prefs second{log};
  second.Open(first.dir);
  EXPECT_TRUE(second.readOnly());
  // Both stores live in this process, so the holder named in the message is the test's own process
  // id. The lock therefore works between two stores of one process as well.
  EXPECT_TRUE(log.Contains("is in use by another running game (process " + std::to_string(::getpid()) + ")"));
  EXPECT_EQ(second.GetInt("Best Score"), 200) << "it still reads what is there";
  second.SetInt("Best Score", 50);
  EXPECT_FALSE(second.Save());
  // The holder's save must not be disturbed by the refused one, and saving again afterwards must
  // not help the second store.
  first.prefs.SetInt("Frames Bowled", 30);
  EXPECT_TRUE(first.prefs.Save());
  EXPECT_FALSE(second.Save());
  { std::ofstream(first.dir / "prefs.json") << "{torn"; }
  Prefs fourth{log};
  fourth.Open(first.dir);
  EXPECT_TRUE(std::filesystem::exists(first.dir / "prefs.json")) << "an unreadable file is the holder's to set aside";
  // Writes the holder's values from memory over the torn text, which is why the third store finds
  // 200 and 30.
  ASSERT_TRUE(first.prefs.Save());
  const auto elsewhere = MakeTempDir("prefs-elsewhere");
  first.prefs.Open(elsewhere);  // the first game lets go
  Prefs third{log};
  third.Open(first.dir);
  EXPECT_FALSE(third.readOnly());
  EXPECT_EQ(third.GetInt("Best Score"), 200);
  EXPECT_EQ(third.GetInt("Frames Bowled"), 30);
  third.SetInt("Best Score", 210);
  EXPECT_TRUE(third.Save());
  std::filesystem::remove_all(elsewhere);
}

TEST(Prefs, TheGameStartedOnAFolderAnotherGameHoldsSaysSoAndLeavesItsFile) {
  namespace fs = std::filesystem;
  const fs::path dir = MakeTempDir("prefs-two-games");
  // Runs the real game for five frames without a window or sound and returns what it wrote to
  // stderr. The paths are in single quotes so that the shell keeps one with spaces whole.
  auto secondGame = [&dir] {
    const std::string command = std::string("SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy '") + PINDRAKE_BINARY +
                                "' --headless --frames 5 --prefs '" + dir.string() + "' 2>'" + (dir / "err.txt").string() + "'";
    EXPECT_EQ(std::system(command.c_str()), 0);
    std::ifstream err(dir / "err.txt");
    return std::string(std::istreambuf_iterator<char>(err), {});
  };
  auto fileText = [&dir] {
    std::ifstream in(dir / "prefs.json");
    return std::string(std::istreambuf_iterator<char>(in), {});
  };
  {
    Log log;
    Prefs running{log};  // this process plays the first game
    running.Open(dir);
    running.SetInt("Best Score", 200);
    ASSERT_TRUE(running.Save());
    // Compared as whole text, so any write by the second game would show, even one that kept the
    // score.
    const std::string before = fileText();
    const std::string said = secondGame();
    EXPECT_NE(said.find("is in use by another running game (process " + std::to_string(::getpid()) + ")"),
              std::string::npos) << said;
    EXPECT_EQ(fileText(), before);
  }
  // The running store went out of scope above and released the folder, so this game has it to
  // itself.
  EXPECT_EQ(secondGame().find("in use"), std::string::npos);
  Log log;
  Prefs after{log};
  after.Open(dir);
  EXPECT_EQ(after.GetInt("Best Score"), 200);
  // This process never sets the key, so it must come from the game's own save.
  EXPECT_TRUE(after.HasKey("FirstTimePlaying")) << "the game alone on the folder saves";
  fs::remove_all(dir);
}

TEST(Prefs, AStoreTheHostSaysIsHeldElsewhereSavesNothingAndLetsGoOfItsFolder) {
  Store first;
  first.prefs.SetInt("Best Score", 200);
  ASSERT_TRUE(first.prefs.Save());
  // The host's text takes the place of the process number in the message. The values already in
  // memory stay readable.
  first.prefs.HeldElsewhere("another tab");
  EXPECT_TRUE(first.prefs.readOnly());
  EXPECT_TRUE(first.log.Contains("is in use by another running game (another tab); this game reads it but saves nothing"));
  EXPECT_EQ(first.prefs.GetInt("Best Score"), 200);
  first.prefs.SetInt("Best Score", 50);
  EXPECT_FALSE(first.prefs.Save());
  Log log;
  Prefs second{log};
  second.Open(first.dir);
  EXPECT_FALSE(second.readOnly()) << "the folder's lock went with it";
  // 200 and not 50, because the later change stayed in the first store's memory.
  EXPECT_EQ(second.GetInt("Best Score"), 200);
}

TEST(Prefs, TheAfterSaveStepRunsOnceForEverySaveThatReachedTheFile) {
  Store store;
  int runs = 0;
  store.prefs.SetAfterSave([&] { ++runs; });
  store.prefs.SetInt("Best Score", 1);
  ASSERT_TRUE(store.prefs.Save());
  // Nothing changed since the last save, yet it still writes the file and runs the step again.
  ASSERT_TRUE(store.prefs.Save());
  EXPECT_EQ(runs, 2);
  store.prefs.FailNextSaveBeforeRename();
  EXPECT_FALSE(store.prefs.Save());
  EXPECT_EQ(runs, 2) << "a save that never reached the file writes nothing through";
  // A save refused because the store is read-only must not run the step either.
  store.prefs.HeldElsewhere({});
  EXPECT_FALSE(store.prefs.Save());
  EXPECT_EQ(runs, 2);
}
