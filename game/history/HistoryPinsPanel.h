#pragma once
// The history's pins: on the ten pin spots, how often each was left standing
// after a first ball (a heat map), and how often each was made when it
// stood alone for the spare.
#include <array>
#include <string>

#include "engine/ui/Node.h"
#include "game/history/HistoryCounts.h"

namespace Pindrake {

class MenuMain;

class HistoryPinsPanel : public engine::ui::Node {
 public:
  // Laid out in a box of `size` points centred on the node.
  HistoryPinsPanel(const MenuMain& root, glm::vec2 size, const HistoryCounts& counts);

  // Where each pin's spot stands (index pin-1), in the node's points, and its colour: for tests.
  struct Spot {
    glm::vec2 centre{0.0f};
    float radius = 0.0f;
    glm::vec4 colour{0.0f};
  };
  const std::array<Spot, 10>& heat() const { return _heat; }
  const std::array<Spot, 10>& singles() const { return _singles; }

 private:
  // Ten spots of a rack in a box of `size` whose top middle is `top`.
  void Rack(const MenuMain& root, glm::vec2 top, glm::vec2 size, const std::array<std::string, 10>& texts,
            const std::array<glm::vec4, 10>& colours, std::array<Spot, 10>& spots);

  glm::vec2 _size;
  float _lineHeight = 10.0f;
  std::array<Spot, 10> _heat, _singles;
};

// Where pin `pin` stands in a rack drawn as the bowler sees it: the head pin
// at the bottom, the back row (7 8 9 10) at the top, in spacings from the rack's middle.
glm::vec2 RackSpot(int pin);

}  // namespace Pindrake
