#pragma once
#include <unordered_map>
#include <utility>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/Component.h"

namespace engine {
class GameObject;
}

namespace Pindrake {

// Keeps each scoreboard's face within a share of the screen's width as the
// bowler's camera shows it at the game's view, so on a narrow window the
// board leaves room beside it for the pause button. A board shrinks about its
// face's centre line and its panel's foot, so it stays centred and hangs lower.
class ScoreBoardScreenFit : public engine::Component {
 public:
  static constexpr float kWidthShare = 0.76f;

  // The face's width and the x of its centre, in board units.
  ScoreBoardScreenFit(float faceWidth, float faceCentreX) : _faceWidth(faceWidth), _faceCentreX(faceCentreX) {}
  void Start() override { Fit(); }
  void LateUpdate() override { Fit(); }

 private:
  void Fit();
  void Shrink(engine::GameObject& board, float scale);
  float _faceWidth, _faceCentreX;
  // Each board part's own place and size, as the scene made it.
  std::unordered_map<engine::GameObject*, std::pair<glm::vec3, glm::vec3>> _made;
  std::vector<engine::GameObject*> _boards;  // kept between frames: fitting every frame allocates nothing
};

}  // namespace Pindrake
