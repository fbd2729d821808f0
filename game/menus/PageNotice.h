#pragma once
#include <string>

#include <glm/vec4.hpp>

#include "engine/ui/Label.h"
#include "engine/ui/Node.h"
#include "engine/ui/Sprite.h"

namespace Pindrake {

class MenuMain;

// A short message on a dark plate, in panel text: something the player asked
// for did not happen, something will not be kept, or what to do next. An
// optional second line, smaller, carries a detail such as an address.
class PageNotice : public engine::ui::Node {
 public:
  static constexpr const char* kName = "PageNotice";
  // Opaque, so the text reads the same over any page or over play.
  static constexpr glm::vec4 kPlateColour{0.03f, 0.06f, 0.18f, 1.0f};
  // A thin light edge round it, so it stands out on the dark menu pages too.
  static constexpr glm::vec4 kEdgeColour{0.45f, 0.6f, 0.9f, 1.0f};
  static constexpr float kEdge = 1.0f;
  static constexpr float kWidthShare = 0.9f;  // of the stage's width at most

  PageNotice(MenuMain& root, const std::string& text, const std::string& detail = {});

  // Puts a notice on `page`, its plate's bottom edge at `bottomY` (stage
  // points), in place of one already there.
  static PageNotice& Show(MenuMain& root, engine::ui::Node& page, const std::string& text, const std::string& detail,
                          float bottomY);
  // Above the stage's bottom edge by a small margin.
  static float BottomOfStage(const MenuMain& root);

  float plateHeight() const { return _plate->size.y; }
  engine::ui::Label* text() const { return _text; }
  engine::ui::Label* detail() const { return _detail; }

 private:
  engine::ui::Sprite* _plate = nullptr;
  engine::ui::Label* _text = nullptr;
  engine::ui::Label* _detail = nullptr;
};

}  // namespace Pindrake
