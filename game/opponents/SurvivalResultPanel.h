#pragma once
// The computer match's side of the several-bowler result page: "You" and the
// opponent by name and icon, the run's three tallies, the Winner or YouLose
// plate, and Next challenger after a win or New game after a loss. Applies the
// run's rules for the finished game (once; see SurvivalResult).
namespace Pindrake {

class GameOverPPPage;
class MenuMain;

class SurvivalResultPanel {
 public:
  static constexpr float kTallyScale = 0.6f;
  static constexpr float kTallyStep = 15.0f;
  static constexpr const char* kNoAverage = "-";  // the run's average before any game is won

  SurvivalResultPanel(MenuMain& root, GameOverPPPage& page) : _root(root), _page(page) {}
  void Build();

 private:
  void HandleNextChallengerRelease();
  MenuMain& _root;
  GameOverPPPage& _page;
};

}  // namespace Pindrake
