#pragma once
// One game in the history list: its date, mode and score on a strip that a
// tap opens. Lit while a finger is on it.
#include <functional>
#include <string>

#include <glm/vec4.hpp>

#include "engine/ui/Node.h"

namespace engine::ui {
class Label;
class Shapes;
}  // namespace engine::ui

namespace Pindrake {

class MenuMain;

class HistoryRow : public engine::ui::Node {
 public:
  struct Texts {
    std::string date, mode, score;
  };
  // Laid over the panel under the text: faint, and brighter while pressed.
  static constexpr glm::vec4 kStripColour{0.75f, 0.85f, 1.0f, 0.07f};
  static constexpr glm::vec4 kLitColour{0.75f, 0.85f, 1.0f, 0.22f};

  HistoryRow(const MenuMain& root, glm::vec2 size, const Texts& texts, std::function<void()> onTap);

  glm::vec2 contentSize() const override { return _size; }
  bool OnTouchBegan(const engine::ui::StageTouch& touch) override;
  void OnTouchMoved(const engine::ui::StageTouch& touch) override;
  void OnTouchEnded(const engine::ui::StageTouch& touch) override;
  void OnTouchCanceled(const engine::ui::StageTouch& touch) override;

  engine::ui::Label* date = nullptr;
  engine::ui::Label* mode = nullptr;
  engine::ui::Label* score = nullptr;

 private:
  void Light(bool on);
  glm::vec2 _size;
  engine::ui::Shapes* _strip = nullptr;
  std::function<void()> _onTap;
};

}  // namespace Pindrake
