#pragma once
#include <string>

#include "engine/Component.h"
#include "game/match/ScoreBoardTextDisplay.h"

namespace Pindrake {

class ScoreBoardData;

// Writes marks, running totals and final scores into the boards' named texts.
// A text that does not exist is skipped.
class ScoreBoardTextUpdate : public engine::Component, public ScoreBoardTextDisplay {
 public:
  static constexpr const char* _frame = "Frame";
  static constexpr const char* _ball = "Ball";

  void Awake() override;
  void UpdateFrameBall(int currentPlayer, int currentFrame, int currentBall, const std::string& textToDisplay) override;
  void UpdateFrameTotals(int currentPlayer, int currentFrame) override;
  void MarkSplit(int currentPlayer, int currentFrame, bool split) override;
  void UpdateFinalScore(int currentPlayer);

 private:
  void Write(const std::string& name, const std::string& text);
  ScoreBoardData* _scoreBoardData = nullptr;
};

// Rewrites every bowler's board from the score model.
class ScoreBoardMultiTextUpdate : public engine::Component {
 public:
  void Start() override;
  void SyncToScoreboards();

 private:
  ScoreBoardTextUpdate* _scoreBoardTextUpdate = nullptr;
  ScoreBoardData* _scoreBoardData = nullptr;
};

}  // namespace Pindrake
