#pragma once
#include "engine/Component.h"

namespace engine {
class Collider;
class Random;
}  // namespace engine

namespace Pindrake {

// The lane's wood as the ball and pins find it: the oiled front and the drier
// back end (with the pin deck) each have their own collider, and their
// friction changes from ball to ball around its mean as the oil moves and
// wears. Drawn from the game's seeded generator, so a seeded run replays.
class LaneSurface : public engine::Component {
 public:
  struct Zone {
    engine::Collider* collider = nullptr;
    float meanFriction = 0.0f;
  };
  Zone front;
  Zone backEnd;
  // Each ball's friction lies within mean × (1 ± variation).
  float variation = 0.0f;

  // How a ball's hook answers the back end it finds this time: a drier back
  // end grips the ball's turn sooner and it comes back further. Units of
  // extra bend at the path's end for the whole of the friction's mean.
  float hookCarryPerGrip = 0.0f;

  // Draws the surface for the next ball.
  void DressForNextBall();
  // How much further (units) this ball's hook comes back than on an average lane.
  float HookCarry() const;
  static float Draw(engine::Random& random, float mean, float variation);
};

}  // namespace Pindrake
