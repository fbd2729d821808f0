#pragma once
#include <functional>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/Component.h"

namespace Pindrake {

// A short keyframed track of scale, offset and opacity for an in-game message.
// `isPlaying()` turns false at the end of the track or when stopped.
class MessageAnimation : public engine::Component {
 public:
  struct Key {
    float time;        // seconds from the start
    float scale;       // uniform, times the object's base scale
    glm::vec3 offset;  // from the base position
    float alpha;       // 0..1
  };

  explicit MessageAnimation(std::vector<Key> keys);

  bool isPlaying() const { return _playing; }
  void Stop() { _playing = false; }
  float duration() const { return _keys.empty() ? 0.0f : _keys.back().time; }
  float currentAlpha() const { return _alpha; }
  // Called with the opacity each frame (the text colour follows it).
  std::function<void(float)> onAlpha;

  void Start() override;
  void Update() override;

  // The stock tracks: a pop-in with a bounce, a hold, then a fade.
  static std::vector<Key> PopAndFade(float hold);
  // A pop-in without overshoot, a hold and a fade, never above full size.
  static std::vector<Key> PopAndHold(float hold);
  static std::vector<Key> SlideAcross(float hold);

 private:
  void Apply(float t);
  std::vector<Key> _keys;
  glm::vec3 _basePosition{0.0f};
  glm::vec3 _baseScale{1.0f};
  float _elapsed = 0.0f;
  float _alpha = 1.0f;
  bool _playing = true;
};

}  // namespace Pindrake
