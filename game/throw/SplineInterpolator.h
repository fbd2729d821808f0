#pragma once
#include <functional>
#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/Component.h"

namespace Pindrake {

enum class eWrapMode { ONCE = 0, LOOP = 1 };
enum class eEndPointsMode { AUTO = 0, AUTOCLOSED = 1, EXPLICIT = 2 };

struct SplineNode {
  glm::vec3 Point{0.0f};
  float Time = 0.0f;
  glm::vec2 EaseIO{0.0f, 1.0f};
};

// The Catmull-Rom point of the segment p1 -> p2 at t in [0, 1], p0 and p3 its neighbours.
glm::vec3 CatmullRom(const glm::vec3& p0, const glm::vec3& p1, const glm::vec3& p2, const glm::vec3& p3, float t);

// Carries its object along a Catmull-Rom curve through timed nodes, one step a
// physics step, and sends "SplineExitVelocity" to the object when a single run ends.
class SplineInterpolator : public engine::Component {
 public:
  void Awake() override;
  void FixedUpdate() override;

  void Reset();
  // The rotation is accepted for symmetry with the node transforms but not kept.
  void AddPoint(const glm::vec3& pos, const glm::quat& quat, float timeInSeconds, const glm::vec2& easeInOut);
  // Throws std::logic_error unless just reset, or with too few points.
  void StartInterpolation(std::function<void()> endCallback, bool bRotations, eWrapMode mode);
  // One frame of `deltaTime` seconds.
  void Step(float deltaTime);

  eEndPointsMode mEndPointsMode = eEndPointsMode::AUTO;
  std::vector<SplineNode> mNodes;
  std::string mState = "Reset";
  bool mRotations = false;
  std::function<void()> mOnEndCallback;
  float mCurrentTime = 0.0f;
  int mCurrentIdx = 1;

 private:
  void SetInput();
  void MoveTo(const glm::vec3& position);
};

}  // namespace Pindrake
