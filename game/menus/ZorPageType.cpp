/*
 * Maps each page type to a fixed string with the enumerator's own spelling, which callers need not
 * free.
 */
#include "game/menus/ZorPageType.h"

namespace Pindrake {

const char* PageTypeName(ZorPageType type) {
  // There is no default case, so a compiler that warns about unhandled enumerators can point out a
  // page added to the enum but not here.
  switch (type) {
    case ZorPageType::None: return "None";
    case ZorPageType::TitlePage: return "TitlePage";
    case ZorPageType::InGamePage: return "InGamePage";
    case ZorPageType::InGamePausePage: return "InGamePausePage";
    case ZorPageType::Practice: return "Practice";
    case ZorPageType::InGameHelp: return "InGameHelp";
    case ZorPageType::SettingPage: return "SettingPage";
    case ZorPageType::InfoPage: return "InfoPage";
    case ZorPageType::HelpPage: return "HelpPage";
    case ZorPageType::AlleyBallSelectPage: return "AlleyBallSelectPage";
    case ZorPageType::SurvivalModePage: return "SurvivalModePage";
    case ZorPageType::StatisticsPage: return "StatisticsPage";
    case ZorPageType::HistoryPage: return "HistoryPage";
    case ZorPageType::PassAndPlayPage: return "PassAndPlayPage";
    case ZorPageType::GameOver: return "GameOver";
    case ZorPageType::GameOverPP: return "GameOverPP";
    case ZorPageType::GoalsPage: return "GoalsPage";
  }
  // Reached by a number without an enumerator, such as a 6 cast to the type.
  return "unknown";
}

}  // namespace Pindrake
