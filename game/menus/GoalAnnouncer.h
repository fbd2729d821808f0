#pragma once
#include <deque>

#include "engine/Component.h"
#include "game/common/GoalNames.h"

namespace Pindrake {

class GoalToast;

// Shows the message of every goal earned and not yet announced, one after
// another, over whatever page the scene's menu root shows. What is still
// waiting when the scene ends (a goal of the game's end) shows in the next one.
class GoalAnnouncer : public engine::Component {
 public:
  static constexpr float kShowSeconds = 3.0f;
  static constexpr float kMargin = 6.0f;  // points from the stage's edges
  // The top right corner holds a page's back or pause button, which stays in sight.
  static constexpr float kCornerButton = 48.0f;

  void Start() override;
  void Update() override;
  void OnDestroy() override;
  // Picks up goals earned since the scene started.
  void Refresh();

  GoalToast* showing() const { return _toast; }

 private:
  void Show(Goal goal);
  void Hide();
  void KeepOnTop();

  std::deque<Goal> _queue;
  GoalToast* _toast = nullptr;
  float _shownFor = 0.0f;
};

}  // namespace Pindrake
