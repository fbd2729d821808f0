/*
 * Builds a help panel from a background button with a title, pictures and captions over it. The
 * constructor measures the background once and places the rest as shares of that size. The three
 * playable variants share a top row from BuildSideBySide, which needs the title in place, and
 * differ in the picture and caption below it. AddPicture and AddCaption also record what they add,
 * in order, in sprite and label.
 */
#include "game/menus/HelpPanel.h"

#include "game/localisation/Localisation.h"
#include "game/menus/MenuMain.h"
#include "game/menus/PageWidgets.h"

namespace Pindrake {

namespace {
constexpr float kTitleScale = 1.2f;
// Captions span at most this share of the panel, or of their half of it.
constexpr float kCaptionWidth = 0.9f;
constexpr float kSideCaptionWidth = 0.8f;
constexpr float kCaptionGap = 4.0f;  // points between a picture and the caption under it
}  // namespace

HelpPanel::HelpPanel(MenuMain& root, HelpType whichPanel) : _root(root) {
  name = "HelpPanel";
  root.LoadAtlas(kAtlas);
  background = AddChild(PageWidgets::MakeIconButton(root, "BackgroundPanel", "BackgroundPanel"));
  _w = background->width();
  _h = background->height();
  // Other types keep the bare background, and title stays null for them.
  if (whichPanel != HelpType::SinglePlayer && whichPanel != HelpType::Multiplayer && whichPanel != HelpType::Practice)
    return;
  auto titleLabel = PageWidgets::MakePanelLabel(root, root.GetString("LabelTitleControls"));
  titleLabel->scale = glm::vec2(kTitleScale);
  PageWidgets::FitWidth(*titleLabel, _w * kCaptionWidth);
  titleLabel->SetPosition(0.0f, 0.425f * _h);
  title = AddChild(std::move(titleLabel));

  if (whichPanel == HelpType::SinglePlayer) {
    BuildSinglePlayer();
    return;
  }
  BuildSideBySide("LabelHelpStraight");
  // The first picture is the straight ball from BuildSideBySide; its height sets the distance of
  // the lower caption.
  const float firstHeight = sprite.front()->height();
  if (whichPanel == HelpType::Multiplayer) {
    auto* swipe = AddPicture("HelpSwipeScore", 0.0f, -0.165f * _h);
    // Spanish sets the caption a little higher: for a first picture 100 high, 85 points below the
    // swipe picture's centre instead of 90.
    const float below = root.localisation().SystemLanguage() == "es" ? 0.85f : 0.9f;
    AddCaption("LabelHelpScoreboard", 0.6f, 0.0f, swipe->y() - firstHeight * below, _w * kCaptionWidth);
  } else {
    auto* dots = AddPicture("HelpPinDots", 0.0f, -0.175f * _h);
    AddCaption("LabelHelpPracticePin", 0.6f, 0.0f, dots->y() - 0.8f * firstHeight, _w * kCaptionWidth);
  }
}

engine::ui::Sprite* HelpPanel::AddPicture(const std::string& element, float x, float y) {
  auto* s = AddChild(PageWidgets::MakeSprite(_root, element));
  s->SetPosition(x, y);
  sprite.push_back(s);
  return s;
}

engine::ui::Label* HelpPanel::AddCaption(const std::string& key, float scale, float x, float y, float maxWidth) {
  auto caption = PageWidgets::MakePanelLabel(_root, _root.GetString(key));
  caption->scale = glm::vec2(scale);
  PageWidgets::WrapToWidth(*caption, maxWidth);
  caption->SetPosition(x, y);
  // The pointer is taken before the move below, which leaves caption empty.
  label.push_back(caption.get());
  return AddChild(std::move(caption));
}

void HelpPanel::BuildSinglePlayer() {
  BuildSideBySide("LabelHelpSingleStraight");
  // How to set the ball up before throwing it: slide it, then aim.
  auto* setUp = AddPicture("HelpSlideAim", 0.0f, -0.19f * _h);
  auto* caption = AddCaption("LabelHelpSlideAim", 0.6f, 0.0f, 0.0f, _w * kCaptionWidth);
  // Set only now, as the caption's height is known after wrapping. A picture 100 high and a
  // caption 30 high put their centres 65 + 4 = 69 points apart, which leaves 4 between their
  // edges.
  caption->position.y = setUp->y() - 0.5f * (setUp->height() + caption->height()) - kCaptionGap;
}

void HelpPanel::BuildSideBySide(const char* straightKey) {
  auto* straight = AddPicture("HelpStraightBall", -0.25f * _w, 0.0f);
  straight->position.y = title->y() - 0.75f * straight->height();
  const float captionY = straight->y() - 0.65f * straight->height();
  AddCaption(straightKey, 0.6f, -0.25f * _w, captionY, 0.5f * _w * kSideCaptionWidth);
  auto* curve = AddPicture("HelpCurveBall", 0.25f * _w, 0.0f);
  curve->position.y = title->y() - 0.75f * curve->height();
  // Uses the straight ball's captionY, so both captions centre on one line even if the pictures
  // differ in height.
  AddCaption("LabelHelpCurve", 0.6f, 0.25f * _w, captionY, 0.5f * _w * kSideCaptionWidth);
}

}  // namespace Pindrake
