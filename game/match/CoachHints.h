#pragma once
#include <memory>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Node.h"
#include "engine/ui/Sprite.h"
#include "game/match/CoachProgress.h"
#include "game/match/CoachWatch.h"
#include "game/match/TipPlacement.h"

namespace Pindrake {

class MenuMain;

// The first-game tips over the lane, one at a time in order: the first tip
// not yet done shows while the ball waits for the bowler and goes once its
// action is seen. A button under it skips them all for good.
class CoachHints : public engine::ui::Node {
 public:
  static constexpr const char* kAtlas = "HelpAtlas/HelpAtlas";

  explicit CoachHints(MenuMain& root);

  // The tip on screen now; None when none shows. The tips' atlas stays loaded
  // while any is due (pages that show help pictures unload it when they go).
  CoachProgress::Step shownStep() const { return _shown; }
  engine::ui::Button* skipButton() const { return _skip; }
  engine::ui::Label* text() const { return _text; }
  // Kept in sight too, where the aim line's end and mark leave room.
  void KeepClearOf(const engine::ui::Node* area) { _keepClear = area; }

 private:
  void Update();
  // `keys`: the player's last input was a key, so the tip names the keys.
  void Show(CoachProgress::Step step, bool keys);
  // Wraps the text to `textWidth` points and stacks picture and text.
  void LayOut(float textWidth);
  // Moves the tip aside, narrowed if need be, off the aim line's end and mark
  // (and off the kept-clear area when it can be both).
  void KeepClearOfAim();
  void Skip();
  void Finish();  // every tip done: the pictures go

  MenuMain& _root;
  const engine::ui::Node* _keepClear = nullptr;
  CoachWatch _watch;
  CoachProgress::Step _shown = CoachProgress::Step::None;
  bool _shownForKeys = false;
  engine::ui::Node* _tip = nullptr;  // picture and text, popped in together
  engine::ui::Sprite* _picture = nullptr;
  engine::ui::Sprite* _backdrop = nullptr;
  engine::ui::Label* _text = nullptr;
  engine::ui::Button* _skip = nullptr;
  bool _atlasLoaded = false;
  float _textWidth = 0.0f;  // the text's wrapping width now
  std::vector<glm::vec3> _aimWorld;
  std::vector<glm::vec2> _aimEnds;
  std::vector<TipPlacement::Box> _tipBoxes;
};

}  // namespace Pindrake
