#pragma once
#include <array>
#include <functional>
#include <vector>

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/Component.h"
#include "engine/render/Mesh.h"

namespace engine {
class Camera;
}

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
  // The clear border a message keeps inside its camera's view, as shares of
  // the view's width and height on each side.
  static constexpr glm::vec2 kViewMargin{0.05f, 0.02f};

  explicit MessageAnimation(std::vector<Key> keys);

  bool isPlaying() const { return _playing; }
  void Stop() { _playing = false; }
  float duration() const { return _keys.empty() ? 0.0f : _keys.back().time; }
  float currentAlpha() const { return _alpha; }
  // Called with the opacity each frame (the text colour follows it).
  std::function<void(float)> onAlpha;

  // Keeps the message whole inside `camera`'s view at every frame of its
  // track, whatever the window's shape: it shrinks, towards the camera's
  // centre line, as far as the view's width (or height) at its distance asks.
  // `outline` is the message's extent in its own units. A part of a row
  // (a digit of the final score) gives the row's half width about the centre
  // line, so that every part of the row shrinks alike.
  void KeepInView(const engine::Camera* camera, const engine::Bounds& outline, float rowHalfWidth = 0.0f);
  // How much the view has shrunk the message (1: not at all).
  float viewFit() const { return _fit; }

  void Awake() override;
  void Start() override;
  void Update() override;

  // The stock tracks: a pop-in with a bounce, a hold, then a fade.
  static std::vector<Key> PopAndFade(float hold);
  // A pop-in without overshoot, a hold and a fade, never above full size.
  static std::vector<Key> PopAndHold(float hold);
  static std::vector<Key> SlideAcross(float hold);

 private:
  void Apply(float t);
  float FitFor(const glm::mat4& viewProjection, float centreX) const;
  bool InsideAt(const glm::mat4& viewProjection, float centreX, float fit) const;
  void UpdateFit();

  std::vector<Key> _keys;
  glm::vec3 _basePosition{0.0f};
  glm::vec3 _baseScale{1.0f};
  float _elapsed = 0.0f;
  float _alpha = 1.0f;
  bool _playing = true;

  const engine::Camera* _camera = nullptr;
  engine::Bounds _outline;
  float _rowHalfWidth = 0.0f;
  std::array<glm::vec3, 4> _corners{};  // the outline's corners from the origin, world axes, base size
  glm::mat4 _fittedView{0.0f};          // the view the fit was worked out for
  float _centreX = 0.0f;
  float _fit = 1.0f;
};

}  // namespace Pindrake
