#pragma once
#include "engine/Component.h"

namespace Pindrake {

class ScoreBoardData;
class ScoreData;

// Records a finished game in the preferences store: career records for a
// one-bowler game, per-bowler results and running totals for every game.
// Sits on the object tagged "GameController"; reads the score model on the
// object tagged "ScoreBoardHandler".
class SaveStatistics : public engine::Component {
 public:
  void Start() override;

  // Career records of the bowler at "CurrentPlayer"; saves the store.
  void UpdateStatistics();
  // "Player<i>..." results of every bowler and the cumulative totals; saves the store.
  void UpdateMultiplayerStatistics();

 private:
  static constexpr int _scoresKept = 21;
  static constexpr int _framesPerGame = 10;

  ScoreBoardData* ScoreBoard();
  void RecordBestScore();
  void RecordAverage();
  void RecordCounts();
  void RecordPlayerResults(int player);

  ScoreBoardData* _scoreBoardData = nullptr;
  const ScoreData* _score = nullptr;  // the record being written
};

}  // namespace Pindrake
