#pragma once
// A whole single game in the real game scene, headless: the match controller,
// the scoreboard and the messages as a player meets them, every ball thrown
// on one fixed line.
#include <string>

#include "LaneLab.h"

namespace Pindrake { class ScoreData; }
namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace lanelab {

struct GameOutcome {
  bool finished = false;  // the result scene came
  int score = 0;
  int strikes = 0, strikeChances = 0;  // balls thrown at a full rack
  int spares = 0, spareChances = 0;    // second balls at what a first ball left
  std::string frames;                  // the balls as a scoreboard marks them
};

GameOutcome PlayGame(const Throw& line, unsigned seed);

inline constexpr float kFrame = 1.0f / 60.0f;
inline constexpr float kGiveUpAfter = 900.0f;  // seconds of game time for a whole game

// A player bowling a lab game. Call Frame once a frame; it bowls only while
// the player has the controls and the ball is ready.
class Bowler {
 public:
  virtual ~Bowler() = default;
  virtual void Frame(engine::Engine& e) = 0;
};

// The ball waits at the foul line for the player at the controls.
bool ReadyToBowl(engine::Engine& e, const engine::GameObject& ball);

// Seconds a player takes to look before each ball.
inline constexpr float kLookBeforeSliding = 0.5f;

// A player who rolls every ball on one line, setting it as the desktop keys
// do (the slide's target and the aim) after a moment to look.
class LineBowler : public Bowler {
 public:
  explicit LineBowler(const Throw& line) : _line(line) {}
  void Frame(engine::Engine& e) override;

 private:
  Throw _line;
  float _readyFor = 0.0f;
};

// Copies `player`'s board as it stands now into `board`, if the scene has one.
void KeepBoard(engine::Engine& e, int player, Pindrake::ScoreData& board);

// Strike and spare chances and the marks, read off a finished board.
void ReadBoard(const Pindrake::ScoreData& board, GameOutcome& out);

}  // namespace lanelab
