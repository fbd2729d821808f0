#include "engine/ui/Button.h"

#include "engine/ui/Stage.h"

namespace engine::ui {

Button::Button(const AtlasElement& up, const AtlasElement& down, float resourceScale) {
  _up = Add<Sprite>(up, resourceScale);
  _down = Add<Sprite>(down, resourceScale);
  _down->visible = false;
}

void Button::ShowPressed(bool pressed) {
  _pressed = pressed;
  _up->visible = !pressed;
  _down->visible = pressed;
  // The label sinks a little with the button so the press reads as a press.
  if (_label) _label->position.y = pressed ? -1.5f : 0.0f;
}

bool Button::OnTouchBegan(const StageTouch& touch) {
  if (!enabled || !visibleInTree() || !ContainsStagePoint(touch.position)) return false;
  ShowPressed(true);
  auto token = aliveToken();
  auto handlers = _press;
  for (auto& h : handlers) {
    h(*this);
    if (token.expired()) break;
  }
  return true;
}

void Button::OnTouchMoved(const StageTouch& touch) { ShowPressed(ContainsStagePoint(touch.position)); }

void Button::OnTouchEnded(const StageTouch& touch) {
  const bool inside = ContainsStagePoint(touch.position);
  ShowPressed(false);
  if (!inside || !enabled) return;
  auto token = aliveToken();
  auto handlers = _release;  // a handler may add handlers or remove the page
  for (auto& h : handlers) {
    h(*this);
    if (token.expired()) return;
  }
}

void Button::OnTouchCanceled(const StageTouch&) { ShowPressed(false); }

}  // namespace engine::ui
