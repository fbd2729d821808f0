/*
 * Builds a row of three icon buttons through one lambda, so each opens the link notice under its
 * own name and passes its release to the menu audio.
 */
#include "game/menus/SocialMenuItems.h"

#include <string>

#include "game/menus/LinkNotice.h"
#include "game/menus/MenuMain.h"
#include "game/menus/PageWidgets.h"
#include "game/throw/Audio.h"

namespace Pindrake {

SocialMenuItems::SocialMenuItems(MenuMain& root) {
  name = "SocialMenuItems";
  auto add = [&](const std::string& suffix, float widths) {
    auto* b = AddChild(PageWidgets::MakeIconButton(root, "Button" + suffix, "ButtonDown" + suffix));
    // Factors of -1, 0 and 1 put the centres at -1.35, 0 and 1.35 button widths.
    b->SetPosition(widths * kSpacing * b->width(), 0.0f);
    b->AddReleaseHandler([&root](engine::ui::Button& pressed) { LinkNotice::Open(root, pressed.name); });
    b->AddReleaseHandler([&root](engine::ui::Button& pressed) { root.audio().HandleMenuButtonAudioRelease(pressed); });
    return b;
  };
  twitter = add("Twitter", 0.0f);
  facebook = add("Facebook", -1.0f);
  email = add("Email", 1.0f);
}

}  // namespace Pindrake
