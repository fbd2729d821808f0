/*
 * Turns a tree of node objects into a timed run for the interpolator. Start gathers and sorts the
 * nodes once; each FollowSpline reads their current positions, announces how the path ends, then
 * reloads and starts the interpolator. Nodes added under the root after Start are therefore not
 * part of the path, while moved ones are.
 */
#include "game/throw/SplineController.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "engine/Engine.h"
#include "engine/render/MeshRenderer.h"
#include "game/common/MessageNames.h"
#include "game/common/Utilities.h"

namespace Pindrake {

namespace {
void CollectDescendants(engine::GameObject* o, std::vector<engine::GameObject*>& out) {
  for (auto* child : o->children()) {
    out.push_back(child);
    CollectDescendants(child, out);
  }
}
}  // namespace

void SplineController::Start() {
  mSplineInterp = GetComponent<SplineInterpolator>();
  CollectNodes();
  // Hidden, not switched off: the path still finds its nodes by tag.
  if (HideOnExecute)
    for (auto* node : mTransforms)
      for (auto* renderer : node->GetComponents<engine::MeshRenderer>()) renderer->SetEnabled(false);
}

void SplineController::CollectNodes() {
  mTransforms.clear();
  if (!SplineRoot) return;
  CollectDescendants(SplineRoot, mTransforms);
  // Name order sets the path's order; nodes whose names compare equal keep their hierarchy order.
  std::stable_sort(mTransforms.begin(), mTransforms.end(), [](const engine::GameObject* a, const engine::GameObject* b) {
    return Utilities::CompareObjectNames(a, b) < 0;
  });
}

void SplineController::FollowSpline() {
  if (!mSplineInterp) mSplineInterp = GetComponent<SplineInterpolator>();
  if (!mSplineInterp) throw std::logic_error("No SplineInterpolator next to the SplineController");
  const size_t n = mTransforms.size();
  if (n >= 2) {
    const glm::vec3 last = mTransforms[n - 1]->position();
    const glm::vec3 secondLast = mTransforms[n - 2]->position();
    const glm::vec3 d = last - secondLast;
    const float length = glm::length(d);
    // Sent before the run starts, so the receiver has both values by the time the exit message
    // comes. Two end nodes on one spot give a zero vector instead of a division by zero.
    gameObject().SendMessage(MessageNames::endingPath, length > 1e-5f ? d / length : glm::vec3(0.0f));
    gameObject().SendMessage(MessageNames::endingDirection, mTransforms[n - 1]->forward());
    // Every segment takes the same time, so the last one alone fixes the total. With 5 nodes, a
    // last segment of 2 units and EndSpeed 10, Duration is 4 * 2 / 10 = 0.8 s, or 0.2 s a segment.
    if (EndSpeed > 0.0f && length > 1e-5f) Duration = static_cast<float>(n - 1) * length / EndSpeed;
  }

  // StartInterpolation throws unless the state is "Reset", and the old nodes must go before new
  // ones are added.
  mSplineInterp->Reset();
  const float step = n > 1 ? Duration / static_cast<float>(n - 1) : 0.0f;
  for (size_t c = 0; c < n; ++c)
    mSplineInterp->AddPoint(mTransforms[c]->position(), mTransforms[c]->rotation(), step * static_cast<float>(c),
                            glm::vec2(0.0f, 1.0f));
  // With fewer than two nodes this call throws, after the interpolator has already been cleared.
  mSplineInterp->StartInterpolation({}, false, WrapMode);
}

}  // namespace Pindrake
