#pragma once
#include <functional>
#include <string>

#include <glm/vec3.hpp>

#include "engine/Component.h"

namespace engine { class GameObject; }

namespace Pindrake {

// Makes one scoreboard's 33 named texts (bowler number, ball marks, running
// totals, final score) where ScoreBoardLayout puts them on the board's panel,
// the numbers 1 to 10 over its frames, and a split ring under each first ball.
class CreateScoreBoardTexts : public engine::Component {
 public:
  using TextTemplate = std::function<engine::GameObject*(engine::Engine&)>;
  explicit CreateScoreBoardTexts(int playerRef) : playerRef(playerRef) {}

  int playerRef;
  TextTemplate smallText;  // ball marks
  TextTemplate largeText;  // bowler number, totals, final score
  TextTemplate numberText;  // the frame numbers
  TextTemplate splitRing;  // round a first-ball count that left a split

  static constexpr int _amountOfTexts = 33;
  static constexpr int kFrameNumbers = 10;
  static constexpr float kTextZ = -10.0f;  // in front of the face
  static constexpr float kRingZ = -11.0f;  // between the face and the marks

  void Start() override;

  // Where a text goes, relative to the panel (a slot n and ball 1 or 2).
  static glm::vec3 BallOffset(int slot, int ball);
  static glm::vec3 TotalOffset(int frame);
  static glm::vec3 FrameNumberOffset(int frame);

 private:
  engine::GameObject* Make(const TextTemplate& t, const std::string& name, const glm::vec3& offset,
                           const std::string& text);
  engine::GameObject* _scoreBoardPanel = nullptr;
  int _frameCounterOne = 1, _frameCounterTwo = 1, _frameTotalCounter = 1;
};

}  // namespace Pindrake
