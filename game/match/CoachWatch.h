#pragma once

namespace engine {
class Engine;
}

namespace Pindrake {

// What the bowler at the foul line does with the ball, frame by frame: slides
// it (a finger or the up and down keys), turns the aim, throws it. Only the
// local bowler's ball counts, never a computer opponent's.
class CoachWatch {
 public:
  // The ball moved this far across the lane (units) counts as slid.
  static constexpr float kSlide = 2.0f;
  // The aim turned this far (degrees) counts as aimed.
  static constexpr float kTurn = 1.0f;

  struct Seen {
    bool ready = false;  // the ball waits at the foul line for this bowler
    bool slid = false;
    bool aimed = false;
    bool threw = false;
  };
  Seen Look(engine::Engine& engine);

 private:
  bool _wasReady = false;
  float _restX = 0.0f;
  float _restAngle = 0.0f;
};

}  // namespace Pindrake
