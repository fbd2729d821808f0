#pragma once
// One opponent on the survival page: portrait, name plate, age, home, average
// at the run's difficulty, favourite alley and ball.
#include <glm/vec2.hpp>
#include <nlohmann/json.hpp>

#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

namespace Pindrake {

class MenuMain;

class SurvivalModePanel : public engine::ui::Node {
 public:
  static constexpr float fontScaling = 0.8f;
  static constexpr glm::vec4 fontColor{0.0f, 0.0f, 1.0f, 1.0f};
  static constexpr glm::vec4 ballColor{1.0f, 0.0f, 0.0f, 1.0f};
  static constexpr float kLineStep = 20.0f;
  static constexpr const char* kBacking = "SurvivalPanelBacking";
  static constexpr float kShadeAlpha = 0.55f;

  SurvivalModePanel(MenuMain& root, const nlohmann::json& profile, int difficulty);
  // Where the "Vs" sprite goes, in the panel's coordinates.
  glm::vec2 VSPosition() const;
  // Beside the one in front, a panel is shaded back.
  void ShadeBack();

  engine::ui::Node* panelContainer = nullptr;
  engine::ui::Sprite* backing = nullptr;
  engine::ui::Sprite* shade = nullptr;  // over a panel beside the front one
  engine::ui::Sprite* background = nullptr;
  engine::ui::Sprite* playerName = nullptr;  // the name plate
  engine::ui::Sprite* player = nullptr;
  engine::ui::Label *age = nullptr, *from = nullptr, *average = nullptr, *myAlley = nullptr, *myBall = nullptr;
  engine::ui::Sprite* ball = nullptr;
  engine::ui::Label* bowlingBall = nullptr;
  glm::vec2 fontAnchor{0.0f, 0.5f};

 private:
  engine::ui::Label* AddLine(MenuMain& root, const std::string& text, float y);
  MenuMain& _root;
};

}  // namespace Pindrake
