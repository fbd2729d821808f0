#pragma once
#include <string>
#include <vector>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/Component.h"

namespace engine {
class GameObject;
class MeshRenderer;
class TextMesh;
}  // namespace engine

namespace Pindrake {

class SwipeDirectionLine;

// What the aim line tells while aim mode is on, and afterwards while an aim
// is set: the angle as a number over the line, and a marker where a straight
// ball along the aim would reach the pins, or, red, where it would drop into
// a gutter short of them, with a cross beside it. They take the line's colour, amber while a finger
// may turn it and its resting colour once the turn is done; with aim mode off
// and the aim straight there is nothing to tell and they are gone.
class AimReadout : public engine::Component {
 public:
  // The label floats over the line near the ball, where it stays on screen
  // even at the widest aim.
  static constexpr float kLabelAhead = 32.0f;  // units along the aim from the ball
  static constexpr float kLabelLift = 3.0f;    // above the floor
  static constexpr float kLabelHeight = 3.5f;  // of the digits, in world units
  static constexpr float kLabelReach = 14.0f;  // the most it stands to the side of the ball
  static constexpr float kMarkerLift = 0.5f;
  // Where the mark of a ball that reaches the pins goes: on the lane just
  // short of the head pin, in front of the rack rather than hidden in it.
  static constexpr float kPinLineZ = -685.0f;

  struct Target {
    glm::vec3 point{0.0f};
    bool gutter = false;
  };
  // Where a ball rolled straight from `from` along `direction` meets the head
  // pin's line, or the edge of a gutter first.
  static Target StraightTarget(const glm::vec3& from, const glm::vec3& direction);
  // "12°", "-20°", "0°": whole degrees, positive to the bowler's right.
  static std::string AngleText(float degrees);

  explicit AimReadout(SwipeDirectionLine& line) : _line(line) {}
  void Awake() override;
  void LateUpdate() override;

  bool shown() const { return _shown; }
  // An aim other than straight, as the number shows it.
  static bool AimSet(float degrees);
  // What must stay in sight in the world: the line's far end, and the mark
  // while the readout shows.
  std::vector<glm::vec3> EndPoints() const;
  void EndPoints(std::vector<glm::vec3>& points) const;  // cleared first; for a caller asking every frame
  const engine::TextMesh& label() const { return *_label; }
  const std::string& text() const { return _text; }
  const Target& target() const { return _target; }
  // The cross beside a gutter mark; active only while the mark warns of a gutter.
  const engine::GameObject& gutterCross() const { return *_gutterCross; }

 private:
  void SetShown(bool shown);
  void SetColour(const glm::vec4& colour);

  SwipeDirectionLine& _line;
  engine::TextMesh* _label = nullptr;
  engine::MeshRenderer* _marker = nullptr;
  engine::GameObject* _gutterCross = nullptr;
  bool _shown = true;
  glm::vec4 _colour{0.0f};
  std::string _text;
  Target _target;
};

}  // namespace Pindrake
