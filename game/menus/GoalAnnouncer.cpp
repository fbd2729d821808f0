#include "game/menus/GoalAnnouncer.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/ui/Stage.h"
#include "game/match/GoalRecord.h"
#include "game/menus/GoalToast.h"
#include "game/menus/MenuMain.h"

namespace Pindrake {

void GoalAnnouncer::Start() { Refresh(); }

void GoalAnnouncer::Refresh() {
  for (Goal goal : GoalRecord::ToAnnounce(engine().prefs))
    if (std::find(_queue.begin(), _queue.end(), goal) == _queue.end() && (!_toast || _toast->goal() != goal))
      _queue.push_back(goal);
}

void GoalAnnouncer::Update() {
  if (_toast) {
    _shownFor += engine().time.unscaledDeltaTime;
    if (_shownFor >= kShowSeconds)
      Hide();
    else
      KeepOnTop();
    return;
  }
  if (_queue.empty()) return;
  auto* root = MenuMain::instance(engine());
  if (!root || !root->started()) return;
  const Goal goal = _queue.front();
  _queue.pop_front();
  Show(goal);
}

void GoalAnnouncer::Show(Goal goal) {
  auto& root = *MenuMain::instance(engine());
  root.LoadAtlas(GoalToast::kAtlas);
  const float room = root.stage().widthPoints() - kCornerButton - 3.0f * kMargin;
  _toast = root.stage().Add<GoalToast>(root, goal, room);
  _shownFor = 0.0f;
  KeepOnTop();
  // The fixed name first, so a log reads the same in every language.
  engine().log.Info("Goal reached: " + GoalName(goal) + " (\"" + root.GetString(GoalTitleKey(goal)) + "\")");
  GoalRecord::Announced(engine().prefs, goal);
}

// Above any page opened since, and at the top of the stage as its shape is now.
void GoalAnnouncer::KeepOnTop() {
  auto* stage = _toast->stage();
  if (!stage) return;
  if (stage->children().back().get() != _toast) {
    auto node = stage->RemoveChild(_toast);
    _toast = static_cast<GoalToast*>(stage->AddChild(std::move(node)));
  }
  // Centred, unless that would reach the corner button: then just clear of it.
  const float right = 0.5f * stage->widthPoints() - kCornerButton - 2.0f * kMargin;
  _toast->SetPosition(std::min(0.0f, right - 0.5f * _toast->plateWidth()),
                      0.5f * stage->heightPoints() - kMargin - 0.5f * _toast->plateHeight());
}

void GoalAnnouncer::Hide() {
  if (auto* root = MenuMain::instance(engine()); root && _toast && _toast->stage())
    root->Discard(_toast->stage()->RemoveChild(_toast));
  _toast = nullptr;
}

void GoalAnnouncer::OnDestroy() { _toast = nullptr; }

}  // namespace Pindrake
