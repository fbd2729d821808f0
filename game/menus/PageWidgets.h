#pragma once
#include <memory>
#include <string>

#include <glm/vec4.hpp>

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

namespace Pindrake {

class MenuMain;

// The common pieces pages are built from, in the menu root's atlases and fonts.
namespace PageWidgets {

// Label colours as the pages name them; the menu fonts' palettes turn them
// into the colours shown (light text with a dark outline).
inline constexpr glm::vec4 kMenuButtonTextColour{0.0f, 1.0f, 0.0f, 1.0f};
inline constexpr glm::vec4 kPanelTextColour{0.0f, 0.0f, 1.0f, 1.0f};

std::unique_ptr<engine::ui::Sprite> MakeSprite(const MenuMain& root, const std::string& element);
std::unique_ptr<engine::ui::Button> MakeIconButton(const MenuMain& root, const std::string& up,
                                                   const std::string& down);
// The pause button of the pages over play ("ButtonPause", darkened while
// held), in the screen's top right corner.
std::unique_ptr<engine::ui::Button> MakePauseButton(const MenuMain& root);
// A text button ("MenuButton" / "MenuButtonDown") labelled with the text of a
// string-table key in the general font; an empty key leaves the label blank.
std::unique_ptr<engine::ui::Button> MakeMenuButton(const MenuMain& root, const std::string& key);
// The same with other blank button elements ("ButtonPlayVs" / "ButtonPlayVsDown").
std::unique_ptr<engine::ui::Button> MakeTextButton(const MenuMain& root, const std::string& up, const std::string& down,
                                                   const std::string& key);
// Sets a text button's label to `text` as it is (not looked up).
void SetButtonPlainText(engine::ui::Button& button, const std::string& text);
// The label a text button shows (null if it has none).
engine::ui::Label* ButtonLabel(engine::ui::Button& button);
void SetButtonText(const MenuMain& root, engine::ui::Button& button, const std::string& key);
// A translucent dark layer over the whole screen, so a page over play stands out.
std::unique_ptr<engine::ui::Sprite> MakeScrim(const MenuMain& root);
// Lays the scrim on `page` when it is opened over a game (from the pause page).
void AddScrimOverPlay(const MenuMain& root, engine::ui::Node& page);
// Text in the general font, or another of the root's fonts by name.
std::unique_ptr<engine::ui::Label> MakeLabel(const MenuMain& root, const std::string& text,
                                             const std::string& font = {});
// Text on a panel, in the panel text colour.
std::unique_ptr<engine::ui::Label> MakePanelLabel(const MenuMain& root, const std::string& text);
// Breaks a label that is too wide into two balanced lines (at a space, or
// between characters in scripts without spaces), then shrinks it if needed.
void WrapToWidth(engine::ui::Label& label, float maxWidth);
// Shrinks the label (keeping its proportions) so it is at most `maxWidth` points wide.
void FitWidth(engine::ui::Label& label, float maxWidth);
// The game's name in the title banner's gold lettering, fitted to `maxWidth`.
std::unique_ptr<engine::ui::Label> MakeGameName(const MenuMain& root, float maxWidth);

// A page's heading: the text of `key`, centred at the top level with the back
// button and narrowed to stay clear of it on both sides.
engine::ui::Label* AddHeading(MenuMain& root, engine::ui::Node& page, const std::string& key);
// The same with a text made by the page.
engine::ui::Label* AddHeadingText(MenuMain& root, engine::ui::Node& page, const std::string& text);
// The stage y under the heading row (and the back button), where a page's content may begin.
float BelowHeading(MenuMain& root);

}  // namespace PageWidgets
}  // namespace Pindrake
