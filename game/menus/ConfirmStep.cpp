/*
 * Builds a question with two buttons over a dark layer as wide and high as the stage, and wires
 * both buttons to close it. Children are added from back to front: layer, edge, plate, then the
 * text and buttons. The texts and buttons are made before the plate gets its size, because their
 * measured heights decide it. Closing only hides the node.
 */
#include "game/menus/ConfirmStep.h"

#include <memory>

#include "engine/ui/Stage.h"
#include "game/menus/MenuMain.h"
#include "game/menus/PageNotice.h"
#include "game/menus/PageWidgets.h"
#include "game/throw/Audio.h"

namespace Pindrake {

namespace {
constexpr glm::vec4 kLayerColour{0.01f, 0.03f, 0.08f, 0.7f};
constexpr float kQuestionScale = 0.75f;
constexpr glm::vec2 kPadding{12.0f, 10.0f};
constexpr float kRowGap = 8.0f;  // between the question and each button

// The dark layer: it takes every touch that begins on it, so nothing under
// the question can be pressed while it is asked.
class TouchLayer : public engine::ui::Sprite {
 public:
  // A closed step may still be in the tree, so the layer must stop taking touches once hidden or
  // it would block the page beneath.
  bool OnTouchBegan(const engine::ui::StageTouch&) override { return visibleInTree(); }
};
}  // namespace

ConfirmStep::ConfirmStep(MenuMain& root, const std::string& questionKey, const std::string& actionKey,
                         std::function<void()> onAction) {
  name = "ConfirmStep";
  auto layer = std::make_unique<TouchLayer>();
  layer->size = {root.stage().widthPoints(), root.stage().heightPoints()};
  layer->colour = kLayerColour;
  AddChild(std::move(layer));
  auto edge = std::make_unique<engine::ui::Sprite>();
  edge->colour = PageNotice::kEdgeColour;
  auto* edgePtr = AddChild(std::move(edge));
  auto plate = std::make_unique<engine::ui::Sprite>();
  plate->colour = PageNotice::kPlateColour;
  auto* platePtr = AddChild(std::move(plate));

  auto text = PageWidgets::MakePanelLabel(root, root.GetString(questionKey));
  text->scale = glm::vec2(kQuestionScale);
  auto action = PageWidgets::MakeMenuButton(root, actionKey);
  auto cancel = PageWidgets::MakeMenuButton(root, "MenuCancel");
  // Wrapped to the action button's width before its height is read below; wrapping later would
  // leave the layout wrong.
  PageWidgets::WrapToWidth(*text, action->width());
  _question = AddChild(std::move(text));
  _action = AddChild(std::move(action));
  _cancel = AddChild(std::move(cancel));

  // Top to bottom round the node's origin: the question, the action, Cancel.
  const float h = _action->height();
  // A question 40 high and buttons of 30 give 40 + 2 * (8 + 30) = 116. The centres then fall at
  // 38, -5 and -43, and the last button ends at -58, half the height below the origin.
  const float height = _question->height() + 2.0f * (kRowGap + h);
  float y = 0.5f * height;
  _question->SetPosition(0.0f, y - 0.5f * _question->height());
  y -= _question->height() + kRowGap;
  _action->SetPosition(0.0f, y - 0.5f * h);
  _cancel->SetPosition(0.0f, _action->y() - h - kRowGap);
  platePtr->size = glm::vec2(_action->width(), height) + 2.0f * kPadding;
  edgePtr->size = platePtr->size + glm::vec2(2.0f * PageNotice::kEdge);

  // The handlers hold `root` by reference, so it has to outlive the step.
  for (auto* button : {_action, _cancel})
    button->AddReleaseHandler([&root](engine::ui::Button& b) { root.audio().HandleMenuButtonAudioRelease(b); });
  // Closed before the action runs, so the action already finds open() false. An empty function is
  // allowed and just closes the step.
  _action->AddReleaseHandler([this, onAction = std::move(onAction)](engine::ui::Button&) {
    Close();
    if (onAction) onAction();
  });
  _cancel->AddReleaseHandler([this](engine::ui::Button&) { Close(); });
}

void ConfirmStep::Close() { visible = false; }

}  // namespace Pindrake
