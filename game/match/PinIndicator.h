#pragma once
#include <array>

#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

namespace Pindrake {

class MenuMain;

// One numbered pin of the in-game pin indicator.
class PinNumberIndicator : public engine::ui::Node {
 public:
  PinNumberIndicator(const MenuMain& root, int pinNumber);
  // Standing: a filled disc with the number; knocked: an empty ring in its place.
  void ShowStanding(bool standing);
  bool standing() const { return sprite->visible; }
  engine::ui::Sprite* sprite = nullptr;
  engine::ui::Sprite* ring = nullptr;
  engine::ui::Label* label = nullptr;
};

// The rack as a triangle of numbered pins at the left edge of the in-game
// page; a pin knocked down in this frame shows as an empty ring, its number hidden.
class PinIndicator : public engine::ui::Node {
 public:
  explicit PinIndicator(const MenuMain& root);
  // 0-based: index 0 is pin 1.
  void DisablePinIdicatorNumber(int pinNumber);
  void EnablePinIndicators();

  engine::ui::Sprite* pinTriangle = nullptr;
  std::array<PinNumberIndicator*, 10> pinNumberIndicators{};

  // Pin places in points, pin 1 at the front (bottom).
  static constexpr std::array<glm::vec2, 10> kLayout = {{{0, -29}, {-14, -10}, {14, -10}, {-25, 10}, {0, 10},
                                                          {25, 10}, {-35, 30}, {-12, 30}, {12, 30}, {35, 30}}};
};

}  // namespace Pindrake
