#pragma once
#include <functional>
#include <string>

#include <glm/vec3.hpp>

#include "engine/Component.h"

namespace engine { class GameObject; }

namespace Pindrake {

// Makes one scoreboard's 33 named texts (bowler number, ball marks, running
// totals, final score) at fixed offsets from the board's panel.
class CreateScoreBoardTexts : public engine::Component {
 public:
  using TextTemplate = std::function<engine::GameObject*(engine::Engine&)>;
  explicit CreateScoreBoardTexts(int playerRef) : playerRef(playerRef) {}

  int playerRef;
  TextTemplate smallText;  // ball marks
  TextTemplate largeText;  // bowler number, totals, final score

  static constexpr int _amountOfTexts = 33;
  static constexpr int _scoreItemsPerRow = 4;
  static constexpr float _frameCounterXSpacing = 47.5f;
  static constexpr float _frameCounterSpacing = 65.0f;
  static constexpr float _frameTotalXSpacing = 45.0f;
  static constexpr glm::vec3 _playerNameInitalOffset{-120.0f, 185.0f, -10.0f};
  static constexpr glm::vec3 _frameCounterOneInitalOffset{117.5f, 196.0f, -10.0f};
  static constexpr glm::vec3 _frameCounterTwoInitalOffset{101.0f, 196.0f, -10.0f};
  static constexpr glm::vec3 _frameTotalInitalOffset{115.0f, 177.5f, -10.0f};
  static constexpr glm::vec3 _totalScoreInitalOffset{-120.0f, 122.5f, -10.0f};
  // The tenth frame's three first-ball marks share the second row.
  static constexpr float kTenthFrameX[3] = {117.5f - (4 * 47.5f - 15.9125f), 101.0f - 173.375f, 101.0f - 190.0f};
  static constexpr float kTenthFrameY = 131.0f;

  void Start() override;

  // Where a text goes, relative to the panel (a slot n and ball 1 or 2).
  static glm::vec3 BallOffset(int slot, int ball);
  static glm::vec3 TotalOffset(int frame);

 private:
  engine::GameObject* Make(const TextTemplate& t, const std::string& name, const glm::vec3& offset,
                           const std::string& text);
  engine::GameObject* _scoreBoardPanel = nullptr;
  int _frameCounterOne = 1, _frameCounterTwo = 1, _frameTotalCounter = 1;
};

}  // namespace Pindrake
