#pragma once
#include "game/menus/HelpType.h"
#include "game/menus/ZorPage.h"

namespace Pindrake {

class HelpPanel;
class PageNotice;

// The first page of a game or practice scene: the controls, shown once per run
// for each kind of game, then the game itself.
class InGameHelpPage : public ZorPage {
 public:
  enum class GameType { singlePlayer = 0, multiPlayer = 1, practice = 2 };

  // The game waits, paused, until the help is gone.
  explicit InGameHelpPage(MenuMain& root);
  void Start() override;
  // Start() decides whether the help shows at all.
  bool RebuildsOnResize() const override { return false; }
  void ExitHelp();
  void BackKeyPressed() override { ExitHelp(); }
  // A tap on the panel, Enter or Space: the help goes and stays gone for this kind of game.
  void Dismiss();

  HelpPanel* helpPanel = nullptr;
  PageNotice* continueHint = nullptr;  // under the panel: how to go on
  bool isActive = false;
  GameType gameType = GameType::singlePlayer;

 private:
  bool& DismissedFlag() const;
  bool _exited = false;
};

}  // namespace Pindrake
