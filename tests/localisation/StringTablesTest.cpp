#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <set>

#include "game/common/GoalNames.h"
#include "game/common/WorldTextKeys.h"
#include "localisation/StringTableFile.h"

using namespace testing_support;

namespace {
// Every key the game looks up.
const std::vector<std::string> kKeys{
    "LabelAge", "LabelAlley", "LabelAverage", "LabelBall", "LabelBestScore", "LabelCareerAverage",
    "LabelChallengersDefeated", "LabelComingSoon", "LabelConsecutiveSpares", "LabelConsecutiveStrikes", "LabelFinalScore", "LabelFrom", "LabelGameOver",
    "LabelHelpCurve", "LabelHelpPracticePin", "LabelHelpScoreboard", "LabelHelpSingleStraight", "LabelHelpStraight",
    "LabelMostGutters", "LabelMostSpares", "LabelMostStrikes", "LabelMusic", "LabelNextChallenger", "LabelPlayer",
    "LabelPlayers", "LabelScore", "LabelSoundFX", "LabelSurvivalScore", "LabelTie", "LabelTitleControls",
    "LabelTotalFramesPlayed", "LabelTotalGutters", "LabelTotalSpares", "LabelTotalStrikes", "LabelWinner", "LabelYou",
    "MenuAlleyBallSelect", "MenuDone", "MenuHelp", "MenuMainMenu", "MenuNewGame", "MenuOkay", "MenuPassAndPlay",
    "MenuPauseMenu", "MenuPlay", "MenuPlayAgain", "MenuPractice", "MenuRateGame", "MenuResetStatistics",
    "MenuResumeGame", "MenuStart", "MenuStatistics", "MenuSupport",
    // The first-game tips and the keys on the help page.
    "CoachDragBall", "CoachAimTurn", "CoachThrow", "CoachSkip", "LabelTitleKeys", "KeysSlide", "KeysAimSwitch",
    "KeysAim", "KeysThrow", "KeysWindow",
    // The pad's controls on the help page.
    "LabelTitlePad", "PadSlideAim", "PadAimSwitch", "PadThrow", "PadHook", "PadMenus",
    // Page headings, the names of the alleys, the balls' patterns and the opponents' balls, the challenger and difficulty.
    "HeadingSettings", "HeadingInfo", "AlleyClassic", "AlleyNeptune", "AlleyCraft", "AlleySweet", "AlleyThrone",
    "AlleyMayanTemple", "AlleyNightCity", "AlleyTheGate", "AlleySnow", "AlleyInvasion", "BallSolid", "BallPearl",
    "BallMarble", "BallSwirl", "BallStripes", "BallZigzag", "BallHelix", "BallSparkle", "BallTwoTone", "BallDots",
    "BallNebula", "BallCamo", "BallPlanet", "BallCrackle", "BallFacets", "BallTieDye", "BallTeapotSpecial",
    "BallBubblegumRocket", "BallTimberline", "BallPearlDiver", "BallCrownJewel", "BallSaucerCore", "LabelChallengerOf",
    "LabelDifficulty", "InfoTagline", "LabelVersion", "DifficultyEasy", "DifficultyMedium", "DifficultyHard", "DifficultyExpert", "HeadingPaused",
    // The Graphics choice on the settings page.
    "LabelGraphics", "GraphicsAutomatic", "GraphicsFull", "GraphicsFast",
    // What follows a ball: its figures, the replay and the path it took, and their settings.
    "ShotRelease", "ShotPins", "ShotBoard", "ShotEntry", "UnitMph", "UnitKmh", "LabelShotFigures", "LabelReplay",
    "LabelBallPath", "ChoiceOn", "ChoiceOff", "ReplayStrikesSplits", "ReplayAlways", "ReplayNever", "ReplaySkip",
    // The tips and help for a player on the keys, and how to go on from the help.
    "CoachDragBallKeys", "CoachAimTurnKeys", "CoachThrowKeys", "KeysConfirm", "LabelHelpSlideAim", "LabelTapToContinue",
    "LabelTapOrEnterToContinue",
    // The history page: its tabs, modes, charts, pins, export and a game's card.
    "MenuHistory", "HistoryTabGames", "HistoryTabTrends", "HistoryTabPins", "HistoryModeSingle",
    "HistoryModePassAndPlay", "HistoryModeSurvival", "HistoryNoGames", "HistoryChartTitle", "HistoryScoreLine",
    "HistoryAverageLine", "HistoryStrikes", "HistorySpares", "HistorySplits", "HistoryLast10", "HistoryLast50",
    "HistoryFirstBall", "HistoryLeftStanding", "HistorySinglePins", "HistoryExport", "HistoryExported",
    "HistoryExportFailed", "HistoryAllGames", "HistoryClose",
    // Notices, the reset's confirm step and what the records count.
    "NoticeLinkFailed", "NoticeSaveFolderInUse", "ConfirmResetQuestion", "MenuReset", "MenuCancel",
    "LabelStatisticsScope", "LabelRunAverage",
    // Replays: saving one, watching one, and when it no longer matches.
    "LabelReplayHint", "LabelReplayMismatch", "LabelReplayFirstDifference", "LabelReplayRecordedBy", "LabelReplayLeave",
    "LabelReplayDone", "LabelSaveReplay", "LabelReplaySaved", "LabelReplayNotSaved", "LabelWatch",
    "LabelReplayUnreadable"};

// The goals page and message, and every goal's name and how to reach it.
std::vector<std::string> GoalKeys() {
  std::vector<std::string> keys = {"MenuGoals", "GoalReached", "LabelGoalEarned", "LabelGoalNotYet",
                                   "LabelGoalsPractice"};
  for (int n = 0; n < Pindrake::kGoalCount; ++n) {
    keys.push_back(Pindrake::GoalTitleKey(Pindrake::Goal(n)));
    keys.push_back(Pindrake::GoalHowKey(Pindrake::Goal(n)));
  }
  return keys;
}

// With the in-world messages' keys.
std::vector<std::string> GameKeys() {
  std::vector<std::string> keys = kKeys;
  for (const std::string& key : Pindrake::WorldTextKeys::Everything()) keys.push_back(key);
  for (auto& key : GoalKeys()) keys.push_back(key);
  return keys;
}

std::map<std::string, std::string> AsMap(const std::vector<StringTableEntry>& entries) {
  std::map<std::string, std::string> map;
  // A later entry with the same key replaces the earlier one, so duplicates vanish here; the key
  // check counts them in a multiset instead.
  for (const auto& e : entries) map[e.key] = e.text;
  return map;
}

std::vector<std::string> Translations() {
  std::vector<std::string> codes = LanguageCodes();
  // English compared with itself would match in every text and fail the limit on equal texts.
  codes.erase(std::remove(codes.begin(), codes.end(), "en"), codes.end());
  return codes;
}

std::string TestName(const testing::TestParamInfo<std::string>& info) {
  std::string name = info.param;
  // GoogleTest allows only letters, digits and underscores in these names, so "zh-CHS" becomes
  // "zh_CHS".
  std::replace(name.begin(), name.end(), '-', '_');
  return name;
}

// Two empty fixtures, so that each suite can be given its own list of languages.
class StringTable : public testing::TestWithParam<std::string> {};
class Translation : public testing::TestWithParam<std::string> {};
}  // namespace

TEST_P(StringTable, HoldsExactlyTheGameKeysWithTrimmedTexts) {
  const auto entries = ReadStringTable(GetParam());
  ASSERT_TRUE(entries) << StringTablePath(GetParam()) << " is missing or unreadable the way the game reads it";

  std::multiset<std::string> keys;
  for (const auto& e : *entries) {
    keys.insert(e.key);
    EXPECT_FALSE(e.text.empty()) << e.key;
    EXPECT_NE(e.text, "ERROR") << e.key << " has no value element";
    if (!e.text.empty()) {
      EXPECT_FALSE(std::isspace(static_cast<unsigned char>(e.text.front())) ||
                   std::isspace(static_cast<unsigned char>(e.text.back())))
          << e.key << ": \"" << e.text << "\"";
    }
    EXPECT_TRUE(CodePoints(e.text)) << e.key << " is not valid UTF-8";
  }
  const std::vector<std::string> gameKeys = GameKeys();
  for (const auto& key : gameKeys) EXPECT_EQ(keys.count(key), 1u) << key;
  // A key the game never asks for is a misspelling of one it does.
  for (const auto& key : keys)
    EXPECT_NE(std::find(gameKeys.begin(), gameKeys.end(), key), gameKeys.end()) << "unknown key " << key;
}

TEST_P(StringTable, WholeFileIsWellFormedXml) {
  // Editors and validators see the header too, not only the game's reader.
  pugi::xml_document doc;
  // Loads the file as it stands; the helper's reader cuts everything up to the end of the schema,
  // so damage in that part would not show there.
  const auto result = doc.load_file(StringTablePath(GetParam()).c_str());
  ASSERT_TRUE(result) << result.description();
  EXPECT_STREQ(doc.document_element().name(), "root");
  // pugixml does not resolve namespaces, so the prefix is simply part of the element's name.
  EXPECT_TRUE(doc.document_element().child("xsd:schema"));
}

TEST_P(Translation, IsTranslatedRatherThanCopied) {
  const auto english = ReadStringTable("en");
  const auto table = ReadStringTable(GetParam());
  ASSERT_TRUE(english && table);
  const auto englishTexts = AsMap(*english);
  size_t same = 0;
  for (const auto& [key, text] : AsMap(*table))
    if (englishTexts.count(key) && englishTexts.at(key) == text) ++same;
  // Loanwords ("OK", "Support", "Score") may match; most texts must not.
  EXPECT_LT(same, GameKeys().size() / 5) << same << " texts are the English ones";
}

INSTANTIATE_TEST_SUITE_P(Languages, StringTable, testing::ValuesIn(LanguageCodes()), TestName);
INSTANTIATE_TEST_SUITE_P(Languages, Translation, testing::ValuesIn(Translations()), TestName);

TEST(StringTableReader, FollowsTheGameRulesTheChecksRelyOn) {
  // The checks above see a missing value only through the reader's "ERROR".
  const auto entries = ParseStringTable(
      "<?xml version=\"1.0\"?><root><xsd:schema><data name=\"Skipped\"/></xsd:schema>"
      "<data name=\"A\"><value>one</value><value>two</value></data><data name=\"B\"/></root>");
  ASSERT_TRUE(entries);
  // Two and not three: the entry inside the schema is cut away with the header.
  ASSERT_EQ(entries->size(), 2u);
  EXPECT_EQ((*entries)[0].text, "two");
  EXPECT_EQ((*entries)[1].text, "ERROR");
  // Well-formed, but without the closing schema tag the reader has no place to cut and returns
  // nothing.
  EXPECT_FALSE(ParseStringTable("<root><data name=\"A\"><value>x</value></data></root>"));
  // Two bytes and then three: C3 A9 gives 3 << 6 | 0x29 = 0xE9, and E6 BC A2 gives 0x6000 | 0xF00
  // | 0x22 = 0x6F22.
  EXPECT_EQ(CodePoints("\xC3\xA9\xE6\xBC\xA2"), (std::vector<uint32_t>{0xE9, 0x6F22}));
  // The lead byte E6 calls for two continuation bytes, and 0x41 does not have the top bits 10.
  EXPECT_FALSE(CodePoints("\xE6\x41\x41"));
}
