// The example menu walk: title, pass and play for three, a whole game, the
// result page and back through settings, information and help to the title,
// with nothing in the log above an info line.
#include <gtest/gtest.h>

#include "engine/input/ScriptedInput.h"
#include "game/common/PreferenceKeys.h"
#include "game/menus/MenuMain.h"
#include "game/scenes/GameScenes.h"
#include "support/TestEngine.h"

TEST(MenuWalkScript, ThreeBowlersFromTheTitleThroughAGameAndEveryMenuPageBackToTheTitle) {
  testing_support::TestEngine t;
  engine::ScriptedInput script;
  std::string error;
  ASSERT_TRUE(script.LoadFile(std::string(PINDRAKE_SOURCE_ASSETS_DIR) + "/../examples/menu-walk.txt", error)) << error;
  ASSERT_TRUE(script.quitTime().has_value());
  Pindrake::RegisterGameScenes(*t);
  std::vector<std::string> pages, problems;
  t->log.AddListener([&](const engine::LogEntry& e) {
    if (e.type != engine::LogType::Log) problems.push_back(e.text);
    if (e.text.rfind("GoToPage ", 0) == 0) pages.push_back(e.text.substr(9));
  });
  ASSERT_TRUE(t->LoadSceneImmediately("MainMenu"));
  t.RunUntil(
      [&] {
        script.Pump(t->input, t->time.unscaledTime + testing_support::kFrame);
        return false;
      },
      *script.quitTime());

  const std::vector<std::string> expected = {"TitlePage",  "AlleyBallSelectPage", "PassAndPlayPage", "InGameHelp",
                                             "InGamePage", "GameOverPP",          "TitlePage",       "SettingPage",
                                             "InfoPage",   "HelpPage",            "TitlePage"};
  EXPECT_EQ(pages, expected);
  EXPECT_EQ(t->activeScene(), "MainMenu");
  EXPECT_TRUE(problems.empty()) << problems.front();
  EXPECT_EQ(t->prefs.GetInt(Pindrake::PreferenceKeys::numberOfPlayers), 3);
  // The result scene comes only once every bowler has finished; each has a score.
  for (int bowler = 0; bowler < 3; ++bowler)
    EXPECT_GT(t->prefs.GetInt(Pindrake::PlayerResultKeys::For(bowler, Pindrake::PlayerResultKeys::totalScore)), 0)
        << "bowler " << bowler + 1;
  EXPECT_LT(t->prefs.GetFloat(Pindrake::PreferenceKeys::trackVolume), 0.4f) << "the music knob went left";
  EXPECT_GT(t->prefs.GetFloat(Pindrake::PreferenceKeys::sfxVolume), 0.6f) << "the sound knob went right";
}
