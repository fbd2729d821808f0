/*
 * Builds the sprites, buttons, labels and headings that pages share, and fits their text into the
 * space it has. The makers take art, fonts and strings from the menu root and hand back an
 * unattached node for the caller to place and add, while the heading and scrim helpers add theirs
 * to the page themselves. Text sizing ends in FitWidth, which only shrinks, so a label's starting
 * scale is set before it and acts as the upper limit. Heading positions are read from a real back
 * button, so both follow its layout.
 */
#include "game/menus/PageWidgets.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "engine/text/BitmapFont.h"
#include "engine/ui/Stage.h"
#include "game/menus/BackButton.h"
#include "game/menus/MenuMain.h"

namespace Pindrake::PageWidgets {

namespace {
// Button text stays clear of the pill's rounded ends.
constexpr float kButtonTextWidth = 0.82f;
constexpr glm::vec4 kScrimColour{0.01f, 0.03f, 0.08f, 0.55f};
constexpr float kHeadingScale = 1.15f;
constexpr float kHeadingClearance = 6.0f;  // points between the heading and the back button
constexpr float kUnderHeading = 4.0f;      // points between the heading row and the content

// Where the back button stands on this stage, its centre and size.
struct BackSpot {
  glm::vec2 centre, size;
};
// Builds a throwaway back button just to read where it puts itself; the numbers are copied out
// before it is destroyed.
BackSpot BackButtonSpot(MenuMain& root) {
  const BackButton probe(root);
  const auto& b = probe.Button();
  return {probe.position + b.position, {b.width(), b.height()}};
}

// Bytes of the form 10xxxxxx continue a UTF-8 character, so a cut before one would split that
// character.
bool IsUtf8Continuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// Marks and small kana that must not begin a line.
bool MayNotStartLine(std::string_view rest) {
  static const std::vector<std::string_view> closers = {"、", "。", "・", "ー", "っ", "ゃ", "ゅ", "ょ", "ッ",
                                                        "ャ", "ュ", "ョ", "）", "」", "，", "！", "？", "…"};
  return std::any_of(closers.begin(), closers.end(), [&](std::string_view c) { return rest.substr(0, c.size()) == c; });
}

}  // namespace

std::unique_ptr<engine::ui::Sprite> MakeSprite(const MenuMain& root, const std::string& element) {
  return std::make_unique<engine::ui::Sprite>(root.Element(element), root.resourceScale());
}

std::unique_ptr<engine::ui::Button> MakeIconButton(const MenuMain& root, const std::string& up,
                                                   const std::string& down) {
  auto button = std::make_unique<engine::ui::Button>(root.Element(up), root.Element(down), root.resourceScale());
  button->name = up;
  return button;
}

std::unique_ptr<engine::ui::Button> MakePauseButton(const MenuMain& root) {
  // One picture; held down it darkens so the press shows.
  constexpr glm::vec4 kPressedTint{0.7f, 0.7f, 0.7f, 1.0f};
  auto button = MakeIconButton(root, "ButtonPause", "ButtonPause");
  button->downSprite().colour = kPressedTint;
  const auto& stage = root.stage();
  // The centre sits 0.55 of the button's width in from the right edge and one full height below
  // the top. A button 40 wide on a 270 point stage is centred at x 113, so its right side at 133
  // is 2 points from the edge.
  button->SetPosition(stage.widthPoints() * 0.5f - 0.55f * button->width(),
                      stage.heightPoints() * 0.5f - button->height());
  return button;
}

std::unique_ptr<engine::ui::Button> MakeMenuButton(const MenuMain& root, const std::string& key) {
  return MakeTextButton(root, "MenuButton", "MenuButtonDown", key);
}

std::unique_ptr<engine::ui::Button> MakeTextButton(const MenuMain& root, const std::string& up, const std::string& down,
                                                   const std::string& key) {
  auto button = MakeIconButton(root, up, down);
  auto label = MakeLabel(root, "");
  label->colour = kMenuButtonTextColour;
  // The label must be attached before SetButtonText, which finds it through the button and does
  // nothing without one.
  button->SetLabel(std::move(label));
  SetButtonText(root, *button, key);
  if (!key.empty()) button->name = key;
  return button;
}

// Null also when the button carries a node that is not a Label.
engine::ui::Label* ButtonLabel(engine::ui::Button& button) { return dynamic_cast<engine::ui::Label*>(button.label()); }

void SetButtonText(const MenuMain& root, engine::ui::Button& button, const std::string& key) {
  SetButtonPlainText(button, key.empty() ? std::string() : root.GetString(key));
}

void SetButtonPlainText(engine::ui::Button& button, const std::string& text) {
  auto* label = ButtonLabel(button);
  if (!label) return;
  label->SetText(text);
  // Back to full size first, since FitWidth never enlarges: without this a short text set after a
  // long one would keep the long one's shrunken scale.
  label->scale = glm::vec2(1.0f);
  FitWidth(*label, button.width() * kButtonTextWidth);
}

std::unique_ptr<engine::ui::Sprite> MakeScrim(const MenuMain& root) {
  auto scrim = std::make_unique<engine::ui::Sprite>();
  scrim->name = "Scrim";
  scrim->size = {root.stage().widthPoints(), root.stage().heightPoints()};
  scrim->colour = kScrimColour;
  return scrim;
}

void AddScrimOverPlay(const MenuMain& root, engine::ui::Node& page) {
  const auto& back = root.backRecord();
  // Returns at the first game page found, so a stack holding both the in-game and the pause page
  // gets one scrim, not two darkening each other.
  for (ZorPageType game : {ZorPageType::InGamePage, ZorPageType::InGamePausePage, ZorPageType::Practice})
    if (back.DoesStackContain(game)) {
      page.AddChild(MakeScrim(root));
      return;
    }
}

std::unique_ptr<engine::ui::Label> MakeLabel(const MenuMain& root, const std::string& text, const std::string& font) {
  return std::make_unique<engine::ui::Label>(root.Font(font.empty() ? root.fontGeneral : font), text);
}

std::unique_ptr<engine::ui::Label> MakeGameName(const MenuMain& root, float maxWidth) {
  constexpr float kLogoScale = 1.5f;
  auto name = MakeLabel(root, "PINDRAKE", root.fontArial);
  name->scale = glm::vec2(kLogoScale);
  name->colour = {1.0f, 0.9f, 0.45f, 1.0f};
  name->outlineColour = {0.28f, 0.03f, 0.02f, 1.0f};
  FitWidth(*name, maxWidth);
  return name;
}

std::unique_ptr<engine::ui::Label> MakePanelLabel(const MenuMain& root, const std::string& text) {
  auto label = MakeLabel(root, text);
  label->colour = kPanelTextColour;
  return label;
}

void WrapToWidth(engine::ui::Label& label, float maxWidth) {
  const std::string text = label.text();
  // A label that already fits, has no font to measure with, or already contains a line break is
  // never re-broken, only shrunk if needed.
  if (label.width() <= maxWidth || !label.font() || text.find('\n') != std::string::npos) {
    FitWidth(label, maxWidth);
    return;
  }
  // Break at spaces when there are any, else between characters.
  std::vector<size_t> breaks;
  // Starts at 1 and stops before the last byte, so a leading or trailing space is no break and
  // neither line comes out empty.
  for (size_t i = 1; i + 1 < text.size(); ++i)
    if (text[i] == ' ') breaks.push_back(i);
  const bool atSpaces = !breaks.empty();
  if (!atSpaces)
    for (size_t i = 1; i < text.size(); ++i)
      if (!IsUtf8Continuation(text[i]) && !MayNotStartLine(std::string_view(text).substr(i))) breaks.push_back(i);
  const auto& font = *label.font();
  // The first line only widens and the second only narrows as the break moves
  // on, so the most balanced break is where they cross: found by halving, in a
  // few measures however long the text, not by measuring every break.
  auto halves = [&](size_t k) {
    // The space at the break is dropped, but a break between characters drops nothing. Measuring
    // ignores the label's scale, which is harmless as the two halves are only compared with each
    // other.
    const size_t at = breaks[k];
    return std::make_pair(font.Measure(text.substr(0, at)).x, font.Measure(text.substr(atSpaces ? at + 1 : at)).x);
  };
  // Finds the first break whose first line is at least as wide as its second, or breaks.size() if
  // there is none. With line widths 30/65, 55/40 and 80/15, the middle one moves hi to 1, then
  // 30/65 moves lo to 1.
  size_t lo = 0, hi = breaks.size();
  while (lo < hi) {
    const size_t mid = (lo + hi) / 2;
    const auto [first, second] = halves(mid);
    if (first >= second)
      hi = mid;
    else
      lo = mid + 1;
  }
  std::string best;
  float bestWidth = 0.0f;
  // The best break is the crossing or the one just before it, so both are compared by their wider
  // line: 65 against 55 above picks index 1. An index past the end is skipped, so with no breaks
  // at all the text stays on one line.
  for (size_t k : {lo == 0 ? lo : lo - 1, lo}) {
    if (k >= breaks.size()) continue;
    const auto [first, second] = halves(k);
    const float wider = std::max(first, second);
    if (best.empty() || wider < bestWidth) {
      const size_t at = breaks[k];
      best = text.substr(0, at) + "\n" + text.substr(atSpaces ? at + 1 : at);
      bestWidth = wider;
    }
  }
  if (!best.empty()) label.SetText(best);
  // Even the balanced lines may be too wide, so the wrapped label is still fitted.
  FitWidth(label, maxWidth);
}

engine::ui::Label* AddHeading(MenuMain& root, engine::ui::Node& page, const std::string& key) {
  return AddHeadingText(root, page, root.GetString(key));
}

engine::ui::Label* AddHeadingText(MenuMain& root, engine::ui::Node& page, const std::string& text) {
  auto label = MakeLabel(root, text);
  label->name = "Heading";
  label->colour = kMenuButtonTextColour;
  label->scale = glm::vec2(kHeadingScale);
  const BackSpot back = BackButtonSpot(root);
  // Centred on the screen, so as wide as twice the room left of the back button.
  const float room = 2.0f * (back.centre.x - 0.5f * back.size.x - kHeadingClearance);
  FitWidth(*label, room);
  label->SetPosition(0.0f, back.centre.y);
  return page.AddChild(std::move(label));
}

float BelowHeading(MenuMain& root) {
  const BackSpot back = BackButtonSpot(root);
  // Bottom edge of the back button less the gap: centre 210 and height 30 give 191.
  return back.centre.y - 0.5f * back.size.y - kUnderHeading;
}

void FitWidth(engine::ui::Label& label, float maxWidth) {
  const float width = label.width();
  // Multiplies the present scale, so a label 300 wide with a limit of 240 goes to 0.8 of its
  // current size. The second test keeps an empty label from dividing by zero.
  if (width > maxWidth && width > 0.0f) label.scale *= maxWidth / width;
}

}  // namespace Pindrake::PageWidgets
