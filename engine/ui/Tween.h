#pragma once
#include <functional>
#include <memory>
#include <vector>

#include <glm/vec2.hpp>

namespace engine::ui {

class Node;

enum class Easing { Linear, BackIn, BackOut };
float Ease(Easing easing, float t);

enum class TweenProperty { Position, Scale };

struct TweenSpec {
  TweenProperty property = TweenProperty::Position;
  glm::vec2 to{0.0f};
  float duration = 0.0f;
  Easing easing = Easing::Linear;
  std::function<void()> onStart;
  std::function<void()> onComplete;
};

// Runs tweens of node positions and scales. A new tween of a property that is
// already being tweened replaces the running one (its completion never fires).
class Tweener {
 public:
  void Start(Node& node, TweenSpec settings);
  void Update(float dt);
  bool IsTweening(const Node& node, TweenProperty property) const;
  void StopAll(const Node& node);
  void Clear() { _tweens.clear(); }
  size_t count() const { return _tweens.size(); }

 private:
  struct Running {
    Node* node;
    std::weak_ptr<bool> alive;
    TweenSpec settings;
    glm::vec2 from{0.0f};
    float elapsed = 0.0f;
    bool started = false;
    bool dead = false;
  };
  std::vector<Running> _tweens;
};

}  // namespace engine::ui
