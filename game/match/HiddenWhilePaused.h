#pragma once
#include "engine/Component.h"

namespace Pindrake {

// Keeps its object and its children out of the picture while the game is
// paused, when a page lies over the scene: the title card over the
// scoreboards would otherwise stand out above the help panel as a dark slab.
class HiddenWhilePaused : public engine::Component {
 public:
  void LateUpdate() override;
  void OnDisable() override;

 private:
  void Show(bool shown);
  bool _hidden = false;
};

}  // namespace Pindrake
