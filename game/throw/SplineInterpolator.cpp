#include "game/throw/SplineInterpolator.h"

#include <stdexcept>

#include "engine/Engine.h"
#include "engine/physics/Rigidbody.h"
#include "game/common/MessageNames.h"

namespace Pindrake {

glm::vec3 CatmullRom(const glm::vec3& p0, const glm::vec3& p1, const glm::vec3& p2, const glm::vec3& p3, float t) {
  const glm::vec3 t1 = 0.5f * (p2 - p0);
  const glm::vec3 t2 = 0.5f * (p3 - p1);
  const float t2s = t * t;
  const float t3 = t2s * t;
  return (2.0f * t3 - 3.0f * t2s + 1.0f) * p1 + (-2.0f * t3 + 3.0f * t2s) * p2 + (t3 - 2.0f * t2s + t) * t1 +
         (t3 - t2s) * t2;
}

void SplineInterpolator::Awake() { Reset(); }

// On the physics clock: every physics step then carries the body the same
// distance along an evenly timed path, and the step that ends the run hands
// the body to the physics exactly where the path would have had it.
void SplineInterpolator::FixedUpdate() { Step(engine().time.fixedDeltaTime); }

void SplineInterpolator::Reset() {
  mNodes.clear();
  mState = "Reset";
  mCurrentIdx = 1;
  mCurrentTime = 0.0f;
  mRotations = false;
  mEndPointsMode = eEndPointsMode::AUTO;
}

void SplineInterpolator::AddPoint(const glm::vec3& pos, const glm::quat&, float timeInSeconds,
                                  const glm::vec2& easeInOut) {
  mNodes.push_back({pos, timeInSeconds, easeInOut});
}

void SplineInterpolator::StartInterpolation(std::function<void()> endCallback, bool bRotations, eWrapMode mode) {
  if (mState != "Reset") throw std::logic_error("First reset, add points and then call here");
  mState = mode == eWrapMode::ONCE ? "Once" : "Loop";
  mRotations = bRotations;
  mOnEndCallback = std::move(endCallback);
  SetInput();
}

void SplineInterpolator::SetInput() {
  if (mNodes.size() < 2) throw std::logic_error("Invalid number of points");
  if (mEndPointsMode == eEndPointsMode::EXPLICIT && mNodes.size() < 4)
    throw std::logic_error("Invalid number of points");
  // Every real segment needs a neighbour on each side. A repeated end node
  // would halve the curve's speed there (the ball would brake before the exit
  // impulse throws it on); a node mirrored through the end keeps the end
  // segment's pace and heading.
  SplineNode before = mNodes.front();
  SplineNode after = mNodes.back();
  before.Point = 2.0f * mNodes[0].Point - mNodes[1].Point;
  after.Point = 2.0f * mNodes.back().Point - mNodes[mNodes.size() - 2].Point;
  mNodes.insert(mNodes.begin(), before);
  mNodes.push_back(after);
}

void SplineInterpolator::Step(float deltaTime) {
  if (mState == "Stopped") mState = "Reset";
  if (mState == "Reset" || mNodes.size() < 4) return;

  mCurrentTime += deltaTime;
  const int count = static_cast<int>(mNodes.size());
  if (mCurrentTime >= mNodes[static_cast<size_t>(mCurrentIdx + 1)].Time) {
    if (mCurrentIdx < count - 3) {
      ++mCurrentIdx;
    } else if (mState == "Loop") {
      mCurrentIdx = 1;
      mCurrentTime = 0.0f;
    } else {
      mState = "Stopped";
      gameObject().SendMessage(MessageNames::splineExitVelocity);
      if (mOnEndCallback) mOnEndCallback();
      return;
    }
  }

  const auto i = static_cast<size_t>(mCurrentIdx);
  const float span = mNodes[i + 1].Time - mNodes[i].Time;
  // Nodes sharing one time (a zero duration) jump straight to the segment's end.
  const float t = span > 0.0f ? (mCurrentTime - mNodes[i].Time) / span : 1.0f;
  MoveTo(CatmullRom(mNodes[i - 1].Point, mNodes[i].Point, mNodes[i + 1].Point, mNodes[i + 2].Point, t));
}

void SplineInterpolator::MoveTo(const glm::vec3& position) {
  // A kinematic body travels there in the next physics step and pushes what it meets.
  if (auto* body = GetComponent<engine::Rigidbody>())
    body->MovePosition(position);
  else
    gameObject().SetPosition(position);
}

}  // namespace Pindrake
