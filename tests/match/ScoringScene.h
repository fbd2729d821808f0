#pragma once
// A scoreboard handler and a controller stand-in on a headless engine: the real
// score model and rules, a display that keeps what it is told to show, and a
// listener that notes the frame message the controller would play.
#include <initializer_list>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "game/match/FrameClosedListener.h"
#include "game/match/FrameMessage.h"
#include "game/match/ScoreBoardCalculator.h"
#include "game/match/ScoreBoardData.h"
#include "game/match/ScoreBoardTextDisplay.h"
#include "support/TestEngine.h"

namespace match_testing {

// Ball lists for whole games: a run repeated, and runs one after another.
std::vector<int> Repeat(std::vector<int> balls, int times);
std::vector<int> Join(std::initializer_list<std::vector<int>> parts);

// Keeps the texts the way the scoreboard shows them: marks by (player, slot,
// ball), running totals by (player, box 1-10), and the final score.
class ShownTexts : public engine::Component, public Pindrake::ScoreBoardTextDisplay {
 public:
  void UpdateFrameBall(int player, int frame, int ball, const std::string& text) override;
  void UpdateFrameTotals(int player, int frame) override;
  void MarkSplit(int player, int frame, bool split) override;

  std::map<std::tuple<int, int, int>, std::string> marks;
  std::map<std::pair<int, int>, int> totals;
  std::map<int, int> finalScore;
  std::map<std::pair<int, int>, bool> splits;  // ringed by (player, slot)
};

// Notes the message the controller would pick for the bowler whose frame closed.
class MessageLog : public engine::Component, public Pindrake::FrameClosedListener {
 public:
  void LoadAnimationsAfterFrame() override;
  int bowler = 0;
  std::vector<Pindrake::FrameMessage> messages;
};

struct ScoringScene {
  explicit ScoringScene(int players = 1);
  // One ball for `player`.
  void Bowl(int pins, int player = 0, bool leftSplit = false);
  void BowlAll(const std::vector<int>& balls, int player = 0);
  const Pindrake::ScoreData& Score(int player = 0) const;

  testing_support::TestEngine t;
  engine::GameObject* handler = nullptr;
  engine::GameObject* controller = nullptr;  // tagged "GameController"
  Pindrake::ScoreBoardData* data = nullptr;
  Pindrake::ScoreBoardCalculator* calculator = nullptr;
  ShownTexts* shown = nullptr;
  MessageLog* messages = nullptr;
};

}  // namespace match_testing
