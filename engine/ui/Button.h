#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "engine/ui/Sprite.h"

namespace engine::ui {

// A button with an up and a pressed picture and an optional label child.
// Press handlers run when a touch begins on it; release handlers run, in the
// order added, only when a touch that began on it also ends on it.
class Button : public Node {
 public:
  using Handler = std::function<void(Button&)>;
  Button(const AtlasElement& up, const AtlasElement& down, float resourceScale);

  void AddPressHandler(Handler h) { _press.push_back(std::move(h)); }
  void AddReleaseHandler(Handler h) { _release.push_back(std::move(h)); }
  bool pressed() const { return _pressed; }
  bool enabled = true;
  glm::vec2 anchor{0.5f, 0.5f};

  Sprite& upSprite() { return *_up; }
  Sprite& downSprite() { return *_down; }
  // The label (or any node) shown on the button, centred.
  template <class T> T* SetLabel(std::unique_ptr<T> label) {
    T* raw = label.get();
    _label = raw;
    AddChild(std::move(label));
    return raw;
  }
  Node* label() const { return _label; }

  glm::vec2 contentSize() const override { return _up->size; }
  glm::vec2 contentCentre() const override { return (glm::vec2(0.5f) - anchor) * _up->size; }
  bool OnTouchBegan(const StageTouch& touch) override;
  void OnTouchMoved(const StageTouch& touch) override;
  void OnTouchEnded(const StageTouch& touch) override;
  void OnTouchCanceled(const StageTouch& touch) override;

 private:
  void ShowPressed(bool pressed);
  Sprite* _up = nullptr;
  Sprite* _down = nullptr;
  Node* _label = nullptr;
  bool _pressed = false;
  std::vector<Handler> _press, _release;
};

}  // namespace engine::ui
