#pragma once
#include <memory>

#include "engine/Component.h"

namespace engine {
class Mesh;
class MeshRenderer;
}  // namespace engine

namespace Pindrake {

class PoseRecorder;
class ThrowableBall;

// The last ball's path from the release to the pins, a faint strip on the
// lane while the next ball is lined up, so a player can see where the line
// went and correct it. Built once a ball has ended, from its recorded poses;
// the settings can turn it off.
class BallTrail : public engine::Component {
 public:
  static constexpr float kWidth = 1.2f;  // about a board
  static constexpr float kLift = 0.06f;  // over the floor, under the ball
  static constexpr int kFramesPerRung = 2;

  void Awake() override;
  void Start() override;
  void Update() override;
  bool shown() const;

 private:
  void Build();
  const PoseRecorder* _recorder = nullptr;
  const ThrowableBall* _ball = nullptr;
  engine::MeshRenderer* _look = nullptr;
  std::shared_ptr<engine::Mesh> _mesh;
  int _builtFor = 0;
};

}  // namespace Pindrake
