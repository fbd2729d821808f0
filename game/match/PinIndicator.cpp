#include "game/match/PinIndicator.h"

#include <string>

#include "engine/ui/Stage.h"
#include "game/menus/MenuMain.h"
#include "game/menus/PageWidgets.h"

namespace Pindrake {

namespace {
// The number fits inside the pin's disc.
constexpr float kNumberHeightShare = 0.62f;
// Digits fill about this share of a line's height.
constexpr float kDigitShareOfLine = 0.62f;
}  // namespace

PinNumberIndicator::PinNumberIndicator(const MenuMain& root, int pinNumber) {
  name = "PinNumberIndicator" + std::to_string(pinNumber);
  sprite = AddChild(PageWidgets::MakeSprite(root, "PinIndicator"));
  sprite->anchor = {0.5f, 0.5f};
  // A fallen pin keeps its place as a ring, so the rack still reads as a triangle.
  ring = AddChild(PageWidgets::MakeSprite(root, "PinIndicatorDown"));
  ring->visible = false;
  auto number = PageWidgets::MakeLabel(root, std::to_string(pinNumber), root.fontArial);
  number->colour = {0.0f, 0.0f, 0.0f, 1.0f};
  number->anchor = {0.5f, 0.2f};
  if (number->height() > 0.0f) number->scale = glm::vec2(kNumberHeightShare * sprite->height() / number->height());
  PageWidgets::FitWidth(*number, 0.8f * sprite->width());
  // Anchored at a fifth of its height the baseline sits on the origin; lower it
  // by half the digits' height so they sit in the middle of the disc.
  number->position.y = -kDigitShareOfLine * 0.5f * number->height();
  label = AddChild(std::move(number));
}

void PinNumberIndicator::ShowStanding(bool standing) {
  sprite->visible = standing;
  label->visible = standing;
  ring->visible = !standing;
}

PinIndicator::PinIndicator(const MenuMain& root) {
  name = "PinIndicator";
  // Under the pins, so they read on any backdrop.
  AddChild(PageWidgets::MakeSprite(root, "PinTriangleBacking"));
  for (size_t i = 0; i < kLayout.size(); ++i) {
    auto* pin = AddChild(std::make_unique<PinNumberIndicator>(root, static_cast<int>(i) + 1));
    pin->position = kLayout[i];
    pinNumberIndicators[i] = pin;
  }
  pinTriangle = AddChild(PageWidgets::MakeSprite(root, "PinTriangle"));
  SetPosition(0.5f * pinTriangle->width() - root.stage().widthPoints() * 0.5f + 10.0f, 0.0f);
}

void PinIndicator::DisablePinIdicatorNumber(int pinNumber) {
  if (pinNumber < 0 || pinNumber >= static_cast<int>(pinNumberIndicators.size())) return;
  pinNumberIndicators[static_cast<size_t>(pinNumber)]->ShowStanding(false);
}

void PinIndicator::EnablePinIndicators() {
  for (auto* pin : pinNumberIndicators) pin->ShowStanding(true);
}

}  // namespace Pindrake
