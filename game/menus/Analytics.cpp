/*
 * Writes usage events as lines in the engine's log, and drops them until StartCollecting has been
 * called. The level names passed in can come from CurrentLevel, which works them out from the
 * preferences.
 */
#include "game/menus/Analytics.h"

#include "engine/Engine.h"
#include "game/common/SaveDataTags.h"

namespace Pindrake {

Analytics& Analytics::Of(engine::Engine& engine) { return engine.System<Analytics>(); }

void Analytics::StartCollecting() {
  // Repeated calls are harmless, and the opening line is logged once.
  if (_collecting) return;
  _collecting = true;
  _engine.log.Info("Analytics: collecting usage events");
}

void Analytics::LevelStart(const std::string& level) {
  if (_collecting) _engine.log.Info("Analytics: level start " + level);
}

void Analytics::LevelEnd(const std::string& level, int score) {
  if (_collecting) _engine.log.Info("Analytics: level end " + level + " score " + std::to_string(score));
}

void Analytics::Event(const std::string& name, const std::string& level) {
  if (_collecting) _engine.log.Info("Analytics: " + name + " " + level);
}

// The survival flag is tested first, so it outranks the player count. Without it, 3 players give
// "passAndPlay3", and 1 or fewer give "single".
std::string Analytics::CurrentLevel(const engine::Engine& engine) {
  if (engine::ArrayPrefs::GetBool(engine.prefs, SaveDataTags::survivialMode))
    return "survival" + std::to_string(engine.prefs.GetInt(SaveDataTags::survivialModeLevel));
  const int players = engine.prefs.GetInt(SaveDataTags::numberOfPlayers);
  return players > 1 ? "passAndPlay" + std::to_string(players) : "single";
}

}  // namespace Pindrake
