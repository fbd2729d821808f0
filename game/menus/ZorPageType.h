#pragma once
#include <cstdint>

namespace Pindrake {

// Every page of the 2D page framework. The numbers are fixed: other code and
// saved set-ups may hold them.
enum class ZorPageType : int32_t {
  None = 0,
  TitlePage = 1,
  InGamePage = 2,
  InGamePausePage = 3,
  Practice = 4,
  InGameHelp = 5,
  SettingPage = 7,
  InfoPage = 8,
  HelpPage = 10,
  AlleyBallSelectPage = 11,
  SurvivalModePage = 14,
  StatisticsPage = 17,
  PassAndPlayPage = 19,
  GameOver = 21,
  GameOverPP = 22,
  GoalsPage = 25,
  HistoryPage = 30,
};

// The enumerator's name, for the log.
const char* PageTypeName(ZorPageType type);

}  // namespace Pindrake
