#pragma once
#include <vector>

#include "engine/Component.h"
#include "game/throw/SplineInterpolator.h"

namespace engine {
class GameObject;
}

namespace Pindrake {

// Collects the path's node objects (the spline root's descendants, in name
// order) and starts the interpolator on the same object through them.
class SplineController : public engine::Component {
 public:
  void Start() override;

  // Sends "EndingPath" and "EndingDirection" to this object, then restarts the
  // interpolator on a run of `Duration` seconds through the nodes, evenly
  // timed. Throws std::logic_error for fewer than two nodes.
  void FollowSpline();

  engine::GameObject* SplineRoot = nullptr;
  float Duration = 1.0f;
  // When above 0, each run's Duration is chosen so that the last segment is
  // covered at this speed (units per second): whatever takes over from the
  // path at its end then carries on without a jolt.
  float EndSpeed = 0.0f;
  eWrapMode WrapMode = eWrapMode::ONCE;
  // Turns the node objects' renderers off when the component starts.
  bool HideOnExecute = true;

  SplineInterpolator* mSplineInterp = nullptr;
  std::vector<engine::GameObject*> mTransforms;

 private:
  void CollectNodes();
};

}  // namespace Pindrake
