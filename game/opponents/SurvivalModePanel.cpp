/*
 * Builds one opponent's card from a checked profile and can later push it into the background. The
 * constructor hangs all parts under panelContainer, starting with the opaque backing, and places
 * them relative to the size of the background sprite. The text lines go through AddLine, which
 * needs panelContainer and background to exist already. ShadeBack is called after construction,
 * hides the text and lays a shade over the rest.
 */
#include "game/opponents/SurvivalModePanel.h"

#include "game/alleys/AlleyBallNames.h"
#include "game/common/JSONKeys.h"
#include "game/menus/MenuMain.h"
#include "game/menus/PageWidgets.h"

namespace Pindrake {

namespace {
constexpr float kLineWidth = 0.92f;       // of the panel's width
constexpr float kBesidePortrait = 0.56f;  // of the panel's width, left of the portrait
constexpr float kBallNameWidth = 0.44f;
// dump() would put quotes round a string, so strings are taken directly; a number such as 42
// becomes "42".
std::string Text(const nlohmann::json& value) { return value.is_string() ? value.get<std::string>() : value.dump(); }
}  // namespace

// The profile must have passed Utilities::FindProfileFault: keys are indexed here without a test.
// The difficulty must lie within averageScore, which that check guarantees to hold
// kProfileDifficulties entries; SurvivalModePage clamps it accordingly.
SurvivalModePanel::SurvivalModePanel(MenuMain& root, const nlohmann::json& profile, int difficulty) : _root(root) {
  name = "SurvivalModePanel";
  panelContainer = Add<engine::ui::Node>();
  // The panel itself is see-through; the card under it keeps the panels
  // behind this one from showing.
  backing = panelContainer->AddChild(PageWidgets::MakeSprite(root, kBacking));
  background = panelContainer->AddChild(PageWidgets::MakeSprite(root, "BackgroundPanel"));
  const float w = background->width(), h = background->height();
  player = panelContainer->AddChild(PageWidgets::MakeSprite(root, profile[JSONKeys::image].get<std::string>()));
  // Anchored by its lower right corner, just inside the panel's: on a panel 200 wide the
  // portrait's right edge is at x = 97, 3 short of the border.
  player->anchor = {1.0f, 0.0f};
  player->SetPosition(0.485f * w, -0.485f * h);
  playerName = panelContainer->AddChild(PageWidgets::MakeSprite(root, profile[JSONKeys::name].get<std::string>()));
  playerName->SetPosition(0.0f, 0.5f * h - playerName->height());
  // The lines hang from the portrait's height, not the panel's: a portrait 200 high puts the first
  // at 60 and the fifth, four steps of 20 lower, at -20.
  const float top = 0.3f * player->height();
  age = AddLine(root, root.GetString("LabelAge") + ": " + Text(profile[JSONKeys::age]), top);
  from = AddLine(root, root.GetString("LabelFrom") + ": " + Text(profile[JSONKeys::from]), top - kLineStep);
  average = AddLine(root, root.GetString("LabelAverage") + ": " + Text(profile[JSONKeys::averageScore][difficulty]),
                    top - 2 * kLineStep);
  myAlley = AddLine(root,
                    root.GetString("LabelAlley") + ": " +
                        AlleyBallNames::AlleyNameFromProfile(root, Text(profile[JSONKeys::favouriteAlley])),
                    top - 3 * kLineStep);
  myBall = AddLine(root, root.GetString("LabelBall") + ":", top - 4 * kLineStep);
  // The lower lines stay left of the portrait.
  PageWidgets::FitWidth(*myAlley, kBesidePortrait * w);
  ball = panelContainer->AddChild(PageWidgets::MakeSprite(root, profile[JSONKeys::ballImage].get<std::string>()));
  // The ball is placed from the line above it and its name from the ball, so moving the lines
  // moves both along.
  ball->SetPosition(-0.25f * w, myBall->y() - 0.7f * ball->height());
  const float ballY = ball->y() - 0.65f * ball->height();
  auto label =
      PageWidgets::MakeLabel(root, AlleyBallNames::OpponentBallName(root, Text(profile[JSONKeys::ballOfChoice])));
  label->scale = glm::vec2(fontScaling);
  label->colour = ballColor;
  PageWidgets::FitWidth(*label, kBallNameWidth * w);
  label->SetPosition(-0.25f * w, ballY);
  bowlingBall = panelContainer->AddChild(std::move(label));
}

engine::ui::Label* SurvivalModePanel::AddLine(MenuMain& root, const std::string& text, float y) {
  auto line = PageWidgets::MakeLabel(root, text);
  line->scale = glm::vec2(fontScaling);
  line->anchor = fontAnchor;
  line->colour = fontColor;
  PageWidgets::FitWidth(*line, kLineWidth * background->width());
  // The anchor is the middle of the left edge, so lines of different length start at the same x,
  // 0.46 of the width left of the centre.
  line->SetPosition(-0.46f * background->width(), y);
  return panelContainer->AddChild(std::move(line));
}

void SurvivalModePanel::ShadeBack() {
  // A second call does nothing; another shade on top would darken the panel further.
  if (shade) return;
  // Half hidden behind the front panel, a side panel's cut-off lines would only confuse.
  for (auto* line : {age, from, average, myAlley, myBall, bowlingBall}) line->visible = false;
  // Uses the backing's own sprite, so the shade matches the card's shape, and is added last to lie
  // over the other parts.
  shade = panelContainer->AddChild(PageWidgets::MakeSprite(_root, kBacking));
  shade->alpha = kShadeAlpha;
}

glm::vec2 SurvivalModePanel::VSPosition() const {
  return {background->x() + 0.3f * background->width(), background->y() - 0.15f * background->width()};
}

}  // namespace Pindrake
