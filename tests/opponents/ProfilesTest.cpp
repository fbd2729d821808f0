/*
 * Checks the opponents' profiles from raw JSON up to the typed record the game plays with. The
 * real asset is read first and must load without a logged error; then copies of it are damaged one
 * key at a time, written to a temporary root and looked up again, so the log can be searched for
 * the opponent and the key path. The remaining tests skip the asset and hand small descriptions
 * straight to AIProfileData, covering disabled abilities, numbers written as strings, and a locale
 * with a decimal comma.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "game/alleys/AlleySelection.h"
#include "game/common/SaveDataTags.h"
#include "game/opponents/AIProfileData.h"
#include "game/opponents/PlayerProfile.h"
#include "support/TestEngine.h"

using namespace Pindrake;
using nlohmann::json;

namespace {

// Each inner pair starts with a string, so nlohmann builds an object here and not an array of
// arrays. The default miss range of -1 to 1 lets a test that is only about moves or curves leave
// it out.
json Description(json move, json curve, json miss = json::array({-1, 1})) {
  return {{"degreesMissVariance", miss}, {"move", move}, {"curve", curve}};
}

// Switches the C locale to one that writes decimals with a comma for one scope,
// compiling it first if the machine has only its source.
class CommaLocale {
 public:
  CommaLocale() {
    // Copied into a string at once, because the pointer setlocale returns may be overwritten by
    // the next call.
    _previous = std::setlocale(LC_ALL, nullptr);
    if (std::setlocale(LC_ALL, "de_DE.UTF-8")) return;
    const auto dir = testing_support::MakeTempDir("locale");
    const std::string command = "localedef -i de_DE -f UTF-8 " + (dir / "de_DE.UTF-8").string() + " >/dev/null 2>&1";
    // A failed compile leaves the locale as it was; active() then reports false and the test can
    // skip.
    if (std::system(command.c_str()) != 0) return;
    // glibc looks in LOCPATH for compiled locales, so it has to be set before the second attempt
    // below.
    setenv("LOCPATH", dir.c_str(), 1);
    std::setlocale(LC_ALL, "de_DE.UTF-8");
  }
  ~CommaLocale() { std::setlocale(LC_ALL, _previous.c_str()); }
  // Asks the C library itself instead of trusting the locale's name: where the comma is the
  // separator, strtof stops at the point and 1.25 reads as 1.
  bool active() const { return std::strtof("1.25", nullptr) == 1.0f; }

 private:
  std::string _previous;
};

}  // namespace

TEST(OpponentProfiles, EveryOpponentOfTheAssetIsWholeAndPlayable) {
  testing_support::TestEngine t;
  auto profiles = t->assets.LoadJson("SurvivalModeProfiles");
  ASSERT_TRUE(profiles);
  // With distinct ids, an equal count plus a successful lookup of each id below leaves no profile
  // in the asset that no id names.
  EXPECT_EQ(profiles->size(), SaveDataTags::playerIDs.size());
  for (const char* id : SaveDataTags::playerIDs) {
    auto profile = Utilities::PlayerProfile(*t, id);
    ASSERT_TRUE(profile) << id;
    EXPECT_EQ(Utilities::FindProfileFault(*profile), std::nullopt) << id;
    // The alley must be a theme the lane can wear, and averages rise with difficulty.
    EXPECT_GE(AlleySelection::ThemeForProfileName((*profile)["favouriteAlley"]), 0) << id;
    // Starts at 1 because each average is compared with the one before it; two equal neighbours
    // fail as well.
    for (int d = 1; d < Utilities::kProfileDifficulties; ++d)
      EXPECT_GT((*profile)["averageScore"][d].get<float>(), (*profile)["averageScore"][d - 1].get<float>()) << id;
  }
  // The final boss plays on the visitors' own alley.
  EXPECT_EQ((*profiles)[SaveDataTags::alientID]["favouriteAlley"], "?");
  EXPECT_EQ(t->log.CountOfType(engine::LogType::Error), 0u);
}

// Each case breaks one value of a single opponent. The lookup must then return nothing and log
// both the id and the exact path of the bad value, while another opponent in the same file still
// loads.
TEST(OpponentProfiles, AProfileMissingAKeyOrElementIsReportedByOpponentAndKey) {
  struct Case {
    const char* what;
    std::function<void(json&)> damage;
    const char* key;
  };
  // Paths count from zero: erasing element 3 of the averages leaves 0 to 2, so the fault is
  // averageScore[3]. Likewise, erasing description 1 of difficulty 2 gives ai[2][1].
  const Case cases[] = {
      {"no name plate", [](json& p) { p.erase("name"); }, "name"},
      {"three averages", [](json& p) { p["averageScore"].erase(3); }, "averageScore[3]"},
      {"one description", [](json& p) { p["ai"][2].erase(1); }, "ai[2][1]"},
      // An enabled move or curve is read whole, whatever the cast's own tuning enables.
      {"no left flag", [](json& p) { p["ai"][1][0]["move"] = {{"isEnabled", true}, {"right", true}, {"moveAmount", {1, 2}}}; },
       "ai[1][0].move.left"},
      {"half a range", [](json& p) { p["ai"][0][1]["degreesMissVariance"].erase(1); }, "ai[0][1].degreesMissVariance[1]"},
      {"a word for a number",
       [](json& p) {
         p["ai"][3][0]["move"] = {{"isEnabled", true}, {"left", false}, {"right", true}, {"moveAmount", {"far", 2}}};
       },
       "ai[3][0].move.moveAmount[0]"},
      {"a fractional threshold",
       [](json& p) {
         p["ai"][0][1]["curve"] = {{"isEnabled", true}, {"left", true}, {"right", true}, {"curveThreshold", "2.5"}};
       },
       "ai[0][1].curve.curveThreshold"},
      {"a threshold beyond a whole number",
       [](json& p) {
         // 1e12 has no fraction but is far beyond a 32-bit int, so converting it without a range
         // check would not give a usable threshold.
         p["ai"][0][1]["curve"] = {{"isEnabled", true}, {"left", true}, {"right", true}, {"curveThreshold", 1e12}};
       },
       "ai[0][1].curve.curveThreshold"},
      {"a miss beyond a float", [](json& p) { p["ai"][2][0]["degreesMissVariance"] = {-1e300, 1}; },
       "ai[2][0].degreesMissVariance[0]"},
      {"an endless miss", [](json& p) { p["ai"][2][0]["degreesMissVariance"] = {"-1", "inf"}; },
       "ai[2][0].degreesMissVariance[1]"},
  };
  const std::string id = SaveDataTags::playerIDs[2];
  for (const auto& c : cases) {
    // A new engine for each case keeps an earlier case's messages out of the log searched below.
    testing_support::TestEngine t;
    auto profiles = *t->assets.LoadJson("SurvivalModeProfiles");
    c.damage(profiles[id]);
    const auto dir = testing_support::MakeTempDir("profiles");
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // engine reads it.
    std::ofstream(dir / "SurvivalModeProfiles.json") << profiles.dump();
    // The existing roots go first, leaving the damaged copy as the one profile file that can be
    // found.
    t->assets.ClearRoots();
    t->assets.AddRoot(dir);
    EXPECT_FALSE(Utilities::PlayerProfile(*t, id)) << c.what;
    EXPECT_TRUE(t->log.Contains(id)) << c.what;
    // The quotes pin the whole path: a message naming only a parent or a longer path does not
    // match.
    EXPECT_TRUE(t->log.Contains(std::string("\"") + c.key + "\"")) << c.what << ": " << t->log.Recent().back().text;
    // The others are untouched.
    EXPECT_TRUE(Utilities::PlayerProfile(*t, SaveDataTags::playerIDs[0])) << c.what;
  }
  testing_support::TestEngine t;
  EXPECT_FALSE(Utilities::PlayerProfile(*t, "no-such-opponent"));
  EXPECT_TRUE(t->log.Contains("no-such-opponent"));
}

TEST(OpponentProfiles, ADisabledMoveOrCurveReadsNothingElse) {
  // What the disabled object still holds must not leak into the record.
  const json move = {{"isEnabled", false}, {"left", true}, {"right", true}, {"moveAmount", {3, 4}}};
  // There is no right key here, which a disabled curve may lack; an enabled one is read whole.
  const json curve = {{"isEnabled", false}, {"left", true}, {"curveThreshold", 9}};
  auto data = AIProfileData::CreateInstance(Description(move, curve));
  EXPECT_FALSE(data->MoveAbility().IsEnabled);
  EXPECT_FALSE(data->MoveAbility().Left);
  EXPECT_FALSE(data->MoveAbility().Right);
  EXPECT_FALSE(data->MoveAbility().MoveAmount.has_value());
  EXPECT_FALSE(data->CurveAbility().IsEnabled);
  EXPECT_FALSE(data->CurveAbility().Left);
  EXPECT_EQ(data->CurveAbility().CurveThreshold, 0);
  // A bare {"isEnabled": false} is complete.
  EXPECT_NO_THROW(AIProfileData::CreateInstance(Description({{"isEnabled", false}}, {{"isEnabled", false}})));

  // Strings and plain numbers may be mixed within one range: "2" and 3.5 become 2.0 and 3.5.
  const json enabled = {{"isEnabled", true}, {"left", false}, {"right", true}, {"moveAmount", {"2", 3.5}}};
  const json hook = {{"isEnabled", true}, {"left", true}, {"right", false}, {"curveThreshold", "4"}};
  auto full = AIProfileData::CreateInstance(Description(enabled, hook, json::array({"-2.5", 2})));
  EXPECT_TRUE(full->MoveAbility().Right);
  EXPECT_FALSE(full->MoveAbility().Left);
  EXPECT_EQ(full->MoveAbility().MoveAmount, (ProfileRange{2.0f, 3.5f}));
  EXPECT_TRUE(full->CurveAbility().Left);
  EXPECT_EQ(full->CurveAbility().CurveThreshold, 4);
  EXPECT_EQ(full->DegreesMissVariance, (ProfileRange{-2.5f, 2.0f}));
}

TEST(OpponentProfiles, DecimalStringsReadWithAPointUnderACommaLocale) {
  const json move = {{"isEnabled", true}, {"left", true}, {"right", true}, {"moveAmount", {"0.5", "1.25"}}};
  const json asNumbers = {{"isEnabled", true}, {"left", true}, {"right", true}, {"moveAmount", {0.5, 1.25}}};
  // Its destructor puts the old locale back on every way out of the test, including the skip on
  // the next line.
  CommaLocale german;
  if (!german.active()) GTEST_SKIP() << "no German locale can be made on this machine";
  auto fromStrings = AIProfileData::CreateInstance(Description(move, {{"isEnabled", false}}, {"-0.75", "0.75"}));
  // These values never pass through text, so they give a reference the locale cannot affect.
  auto fromNumbers = AIProfileData::CreateInstance(Description(asNumbers, {{"isEnabled", false}}, {-0.75, 0.75}));
  // A parser that followed the locale would stop at each point and yield 0 and 1 in place of 0.5
  // and 1.25.
  EXPECT_EQ(fromStrings->MoveAbility().MoveAmount, (ProfileRange{0.5f, 1.25f}));
  EXPECT_EQ(fromStrings->MoveAbility().MoveAmount, fromNumbers->MoveAbility().MoveAmount);
  EXPECT_EQ(fromStrings->DegreesMissVariance, (ProfileRange{-0.75f, 0.75f}));
  // The comma the locale would write is not a separator here.
  EXPECT_THROW(AIProfileData::CreateInstance(
                   Description({{"isEnabled", true}, {"left", true}, {"right", true}, {"moveAmount", {"0,5", "1"}}},
                               {{"isEnabled", false}})),
               ProfileFault);
}
