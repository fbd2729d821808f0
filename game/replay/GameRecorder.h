#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/EngineSystem.h"
#include "engine/input/ScriptedInput.h"
#include "game/replay/GameRecord.h"

namespace engine {
class Engine;
}

namespace Pindrake {

// Keeps the record of the game being bowled (GameRecord), and plays a kept one
// back: its inputs instead of the player's, its pins after each ball checked
// against what falls now. One per engine; the game scene calls BeginGame as
// it is built, the match controller BallScored and GameOver.
class GameRecorder : public engine::EngineSystem {
 public:
  explicit GameRecorder(engine::Engine& engine);
  ~GameRecorder() override;
  static GameRecorder& Of(engine::Engine& engine);

  // The game scene is being built: a record starts, or the watched one is set up.
  void BeginGame();
  // Every ball, as the match controller counts it: the bowler and, in pin order, which pins are still up.
  void BallScored(int bowler, const std::vector<bool>& up);
  // Every bowler has finished: the record is whole.
  void GameOver();

  // The last game bowled to its end (not one watched), if any.
  const std::optional<GameRecord>& lastGame() const { return _last; }

  // How a watched game ends.
  enum class Ending {
    QuitAtEnd,    // nobody watches (headless): the program ends at the result scene or the first mismatch
    QuitOnLeave,  // the program was started for it: its result page stays; leaving a mismatch ends the program
    MenuOnLeave,  // watched from the game's own pages: leaving a mismatch goes to the main menu
  };
  // The next game scene plays `record` instead of taking the player's input.
  void Watch(GameRecord record, Ending ending);
  bool watching() const { return _watching; }
  // A tap or a key while watching: run on to the end of the next ball.
  bool skipping() const { return _skipTo > 0; }
  struct Mismatch {
    int ball = 0;  // 1-based
    GameRecord::Ball expected, found;
    bool beyondRecord = false;  // the recorded game had no such ball
  };
  const std::optional<Mismatch>& mismatch() const { return _mismatch; }
  int ballsSeen() const { return _ballsSeen; }
  const GameRecord* watched() const { return _watching ? &_watched : nullptr; }
  // A watched game ended with every ball as recorded. It stays on the lane
  // (no result page: a watched game keeps no statistics) until a tap or key.
  bool watchedToTheEnd() const { return _watchedToTheEnd; }

  void EndOfFrame() override;
  void SceneUnloading() override;

 private:
  bool Filter(const engine::InputEvent& event);
  void StartRecording();
  void StartWatching();
  void StopWatching();
  void Leave();
  double GameSeconds() const;

  engine::Engine& _engine;
  bool _recording = false;
  GameRecord _current;
  std::optional<GameRecord> _last;
  double _startTime = 0.0;

  std::optional<GameRecord> _pendingWatch;
  Ending _ending = Ending::MenuOnLeave;
  // The player's own set-up, put back when the watched game's is done with.
  std::vector<std::pair<std::string, std::optional<engine::Prefs::Value>>> _playersSetup;
  bool _watching = false;
  bool _watchedToTheEnd = false;
  GameRecord _watched;
  engine::ScriptedInput _script;
  size_t _nextInput = 0;
  // Touches land where they would on this screen when it is not the recorded size.
  float _scaleX = 1.0f, _scaleY = 1.0f;
  int _ballsSeen = 0;
  int _skipTo = 0;
  std::optional<Mismatch> _mismatch;
  bool _leaveAsked = false;
};

}  // namespace Pindrake
