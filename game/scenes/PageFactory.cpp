/*
 * Maps a page type to a newly made page through one switch, passing the menu root to the page's
 * constructor. Nothing is cached, so two calls with the same type give two separate pages, each
 * owned by whoever called. A type without a case of its own falls out of the switch to a log line
 * and a placeholder page.
 */
#include "game/scenes/PageFactory.h"

#include "engine/Engine.h"
#include "game/alleys/AlleyBallSelectPage.h"
#include "game/history/HistoryPage.h"
#include "game/match/GameOverPPPage.h"
#include "game/match/GameOverPage.h"
#include "game/match/InGameHelpPage.h"
#include "game/match/InGamePage.h"
#include "game/match/InGamePausePage.h"
#include "game/menus/GoalsPage.h"
#include "game/menus/HelpPage.h"
#include "game/menus/InfoPage.h"
#include "game/menus/MenuMain.h"
#include "game/menus/PassAndPlayPage.h"
#include "game/menus/PlaceholderPage.h"
#include "game/menus/PracticePage.h"
#include "game/menus/SettingsPage.h"
#include "game/menus/StatisticsPage.h"
#include "game/menus/TitlePage.h"
#include "game/opponents/SurvivalModePage.h"

namespace Pindrake {

// Each make_unique result converts to a pointer to the base class, which needs the page's full
// definition; hence the long include list here, while the header manages with forward
// declarations.
std::unique_ptr<ZorPage> BuildPage(MenuMain& root, ZorPageType type) {
  switch (type) {
    // The one type that yields null, so the result has to be tested before it is used.
    case ZorPageType::None: return nullptr;
    case ZorPageType::InGameHelp: return std::make_unique<InGameHelpPage>(root);
    case ZorPageType::InGamePage: return std::make_unique<InGamePage>(root);
    case ZorPageType::InGamePausePage: return std::make_unique<InGamePausePage>(root);
    case ZorPageType::GameOver: return std::make_unique<GameOverPage>(root);
    case ZorPageType::GameOverPP: return std::make_unique<GameOverPPPage>(root);
    case ZorPageType::Practice: return std::make_unique<PracticePage>(root);
    case ZorPageType::TitlePage: return std::make_unique<TitlePage>(root);
    case ZorPageType::PassAndPlayPage: return std::make_unique<PassAndPlayPage>(root);
    case ZorPageType::SettingPage: return std::make_unique<SettingsPage>(root);
    case ZorPageType::StatisticsPage: return std::make_unique<StatisticsPage>(root);
    case ZorPageType::HistoryPage: return std::make_unique<HistoryPage>(root);
    case ZorPageType::GoalsPage: return std::make_unique<GoalsPage>(root);
    case ZorPageType::InfoPage: return std::make_unique<InfoPage>(root);
    case ZorPageType::HelpPage: return std::make_unique<HelpPage>(root);
    case ZorPageType::AlleyBallSelectPage: return std::make_unique<AlleyBallSelectPage>(root);
    case ZorPageType::SurvivalModePage: return std::make_unique<SurvivalModePage>(root);
    // A new enum value lands here, without a compiler complaint about an unhandled case, until it
    // gets its own line above.
    default: break;
  }
  // Pages still to come stand in as a page that says so and leads back.
  root.engine().log.Info(std::string("page ") + PageTypeName(type) + " is not built yet: showing a placeholder");
  // Unlike the other pages it also takes the type, since one class stands in for several.
  return std::make_unique<PlaceholderPage>(root, type);
}

}  // namespace Pindrake
