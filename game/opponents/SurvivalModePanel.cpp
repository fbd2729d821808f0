#include "game/opponents/SurvivalModePanel.h"

#include "engine/ui/UISystem.h"
#include "game/match/JSONKeys.h"
#include "game/menus/MenuMain.h"
#include "game/menus/PageWidgets.h"

namespace Pindrake {

namespace {
std::string Text(const nlohmann::json& value) { return value.is_string() ? value.get<std::string>() : value.dump(); }
bool HasElement(const MenuMain& root, const std::string& name) { return root.ui().atlases().Find(name).has_value(); }
}  // namespace

SurvivalModePanel::SurvivalModePanel(MenuMain& root, const nlohmann::json& profile, int difficulty) {
  name = "SurvivalModePanel";
  panelContainer = Add<engine::ui::Node>();
  background = panelContainer->AddChild(PageWidgets::MakeSprite(root, "BackgroundPanel"));
  const float w = background->width(), h = background->height();
  float portraitHeight = 0.6f * h;
  if (const std::string image = profile[JSONKeys::image]; HasElement(root, image)) {
    player = panelContainer->AddChild(PageWidgets::MakeSprite(root, image));
    player->anchor = {1.0f, 0.0f};
    player->SetPosition(0.485f * w, -0.485f * h);
    portraitHeight = player->height();
  }
  if (const std::string plate = profile[JSONKeys::name]; HasElement(root, plate)) {
    auto* sprite = panelContainer->AddChild(PageWidgets::MakeSprite(root, plate));
    sprite->SetPosition(0.0f, 0.5f * h - sprite->height());
    playerName = sprite;
  } else {
    auto label = PageWidgets::MakeLabel(root, Text(profile[JSONKeys::image]));
    label->SetPosition(0.0f, 0.5f * h - 1.2f * label->height());
    playerName = panelContainer->AddChild(std::move(label));
  }
  const float top = 0.3f * portraitHeight;
  age = AddLine(root, root.GetString("LabelAge") + ": " + Text(profile[JSONKeys::age]), top);
  from = AddLine(root, root.GetString("LabelFrom") + ": " + Text(profile[JSONKeys::from]), top - kLineStep);
  average = AddLine(root, root.GetString("LabelAverage") + ": " + Text(profile[JSONKeys::averageScore][difficulty]),
                    top - 2 * kLineStep);
  myAlley = AddLine(root, root.GetString("LabelAlley") + ": " + Text(profile[JSONKeys::favouriteAlley]), top - 3 * kLineStep);
  myBall = AddLine(root, root.GetString("LabelBall") + ":", top - 4 * kLineStep);
  float ballY = myBall->y() - 20.0f;
  if (const std::string picture = profile[JSONKeys::ballImage]; HasElement(root, picture)) {
    ball = panelContainer->AddChild(PageWidgets::MakeSprite(root, picture));
    ball->SetPosition(-0.25f * w, myBall->y() - 0.7f * ball->height());
    ballY = ball->y() - 0.65f * ball->height();
  }
  auto label = PageWidgets::MakeLabel(root, Text(profile[JSONKeys::ballOfChoice]));
  label->scale = glm::vec2(fontScaling);
  label->colour = ballColor;
  label->SetPosition(-0.25f * w, ballY);
  bowlingBall = panelContainer->AddChild(std::move(label));
}

engine::ui::Label* SurvivalModePanel::AddLine(MenuMain& root, const std::string& text, float y) {
  auto line = PageWidgets::MakeLabel(root, text);
  line->scale = glm::vec2(fontScaling);
  line->anchor = fontAnchor;
  line->colour = fontColor;
  line->SetPosition(-0.46f * background->width(), y);
  return panelContainer->AddChild(std::move(line));
}

glm::vec2 SurvivalModePanel::VSPosition() const {
  return {background->x() + 0.3f * background->width(), background->y() - 0.15f * background->width()};
}

}  // namespace Pindrake
