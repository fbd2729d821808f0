/*
 * Stores a game's set-up, plays the start sound and requests the scene last, so the preferences
 * are already written when it loads.
 */
#include "game/menus/GameStart.h"

#include "engine/Engine.h"
#include "game/common/SaveDataTags.h"
#include "game/menus/MenuMain.h"
#include "game/throw/Audio.h"

namespace Pindrake {

void GameStart::Begin(MenuMain& root) const {
  auto& engine = root.engine();
  auto& prefs = engine.prefs;
  prefs.SetInt(SaveDataTags::numberOfPlayers, numberOfPlayers);
  engine::SetTextBool(prefs, SaveDataTags::paused, paused);
  // When clearSurvival is false the stored flag is left as it stands, not set.
  if (clearSurvival) engine::ArrayPrefs::SetBool(prefs, SaveDataTags::survivialMode, false);
  root.audio().PlaySound("Menu/start_game_22k");
  engine.LoadScene(scene);
}

}  // namespace Pindrake
