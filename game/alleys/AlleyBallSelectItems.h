#pragma once
#include <functional>

#include "engine/ui/Button.h"
#include "engine/ui/Node.h"

namespace Pindrake {

class MenuMain;

// The button sets of the alley and ball selection page, one per way in.
// `hideCarousels` runs on the release of the button that leaves the page.

// From the title's Play: Start a single game, or look at the statistics.
class AlleyBallSelectItemsTitle : public engine::ui::Node {
 public:
  AlleyBallSelectItemsTitle(MenuMain& root, std::function<void()> hideCarousels);
  engine::ui::Button* start = nullptr;
  engine::ui::Button* statistics = nullptr;
  engine::ui::Button* Statistics() const { return statistics; }
};

// From the pause page: Resume dresses the ball and alley in the choice.
class AlleyBallSelectItemsInGame : public engine::ui::Node {
 public:
  AlleyBallSelectItemsInGame(MenuMain& root, std::function<void()> hideCarousels);
  engine::ui::Button* resume = nullptr;
  engine::ui::Button* Resume() const { return resume; }
};

// From pass and play: Okay leads on to the number of bowlers.
class AlleyBallSelectItemsMultiplayer : public engine::ui::Node {
 public:
  AlleyBallSelectItemsMultiplayer(MenuMain& root, std::function<void()> hideCarousels);
  engine::ui::Button* okay = nullptr;
  engine::ui::Button* Okay() const { return okay; }
};

}  // namespace Pindrake
