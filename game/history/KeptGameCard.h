#pragma once
// One kept game opened from the history list: when and how it was bowled,
// on which alley with which ball, and every bowler's whole scoreboard.
#include <functional>
#include <vector>

#include "engine/ui/Node.h"
#include "game/history/KeptGame.h"

namespace engine::ui {
class Button;
class Label;
}  // namespace engine::ui

namespace Pindrake {

class MenuMain;

class KeptGameCard : public engine::ui::Node {
 public:
  // Laid out in a box of `size` points centred on the node.
  KeptGameCard(MenuMain& root, glm::vec2 size, const KeptGame& game, std::function<void()> onClose);

  const KeptGame& game() const { return _game; }
  engine::ui::Button* close = nullptr;
  // Beside the close button, where a button that acts on this game goes.
  engine::ui::Node* actionSlot = nullptr;
  // Each bowler's frames, marks and totals as shown.
  std::vector<std::vector<engine::ui::Label*>> marks, totals;

 private:
  float Board(const MenuMain& root, const KeptBowler& bowler, float top, float height);

  glm::vec2 _size;
  KeptGame _game;
};

// How the list and the card name a game's mode ("Single", "Vs Bruno").
std::string ModeText(const MenuMain& root, const KeptGame& game);

}  // namespace Pindrake
