/*
 * Moves node positions and scales over time along easing curves. Start queues a tween, and Update
 * advances the queue and writes the values into the nodes. Callbacks may call Start in the middle
 * of an update, so entries are only marked dead until the loop is over.
 */
#include "engine/ui/Tween.h"

#include <algorithm>

#include "engine/ui/Node.h"

namespace engine::ui {

float Ease(Easing easing, float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  constexpr float s = 1.70158f;  // the usual overshoot: about 10 %
  switch (easing) {
    case Easing::Linear: return t;
    // Dips below 0 before rising: at t = 0.5 it gives about -0.088. BackOut mirrors this and gives
    // about 1.088 there. Both still start at 0 and end at 1.
    case Easing::BackIn: return t * t * ((s + 1.0f) * t - s);
    case Easing::BackOut: {
      const float u = t - 1.0f;
      return u * u * ((s + 1.0f) * u + s) + 1.0f;
    }
  }
  return t;
}

void Tweener::Start(Node& node, TweenSpec settings) {
  // Marked, not erased, because Update may be walking the list by index.
  for (auto& t : _tweens)
    if (t.node == &node && t.settings.property == settings.property) t.dead = true;
  _tweens.push_back({&node, node.aliveToken(), std::move(settings)});
}

bool Tweener::IsTweening(const Node& node, TweenProperty property) const {
  return std::any_of(_tweens.begin(), _tweens.end(), [&](const Running& t) {
    return !t.dead && t.node == &node && t.settings.property == property && !t.alive.expired();
  });
}

void Tweener::StopAll(const Node& node) {
  for (auto& t : _tweens)
    if (t.node == &node) t.dead = true;
}

void Tweener::Update(float dt) {
  // Handlers may start tweens, so work by index on a growing list.
  for (size_t i = 0; i < _tweens.size(); ++i) {
    if (_tweens[i].dead || _tweens[i].alive.expired()) {
      _tweens[i].dead = true;
      continue;
    }
    if (!_tweens[i].started) {
      _tweens[i].started = true;
      // The start handler may place the node; the tween runs from wherever it is then.
      if (auto onStart = _tweens[i].settings.onStart) onStart();
      if (_tweens[i].dead || _tweens[i].alive.expired()) continue;
      Node& n = *_tweens[i].node;
      _tweens[i].from = _tweens[i].settings.property == TweenProperty::Position ? n.position : n.scale;
    }
    // Taken only after the start handler, whose own Start calls may reallocate the list.
    Running& t = _tweens[i];
    t.elapsed += dt;
    // A duration of zero or less finishes on the first update.
    const float u = t.settings.duration > 0.0f ? t.elapsed / t.settings.duration : 1.0f;
    const glm::vec2 value = t.from + (t.settings.to - t.from) * Ease(t.settings.easing, u);
    if (t.settings.property == TweenProperty::Position) t.node->position = value; else t.node->scale = value;
    if (u >= 1.0f) {
      // Dead before the callback, so IsTweening no longer reports this tween there. The callback
      // is copied because a Start inside it may move the entry.
      t.dead = true;
      if (auto onComplete = t.settings.onComplete) onComplete();
    }
  }
  std::erase_if(_tweens, [](const Running& t) { return t.dead; });
}

}  // namespace engine::ui
