#pragma once
#include <array>

#include "engine/Component.h"
#include "engine/Routine.h"
#include "game/match/FrameClosedListener.h"
#include "game/match/LeaveNames.h"
#include "game/match/MessageTemplate.h"

namespace engine { class GameObject; }

namespace Pindrake {

class PinManager;
struct FirstContact;
class PinCleanup;
class ScoreBoardData;
class ScoreData;

// Runs a game: takes the end of every ball, has the pins counted and scored,
// decides what follows, turns to the next bowler, plays the messages, and ends
// the game with statistics and the result scene.
class GameController : public engine::Component, public FrameClosedListener {
 public:
  // Message templates, set by the scene.
  MessageTemplate letsBowlText, perfectText, scoreText, spareText, strikeText, turkeyText, playerText;
  std::array<MessageTemplate, 4> playerNumberText;  // player1Text ... player4Text
  // A bowler announced by name (the survival opponent) instead of by number.
  std::function<engine::GameObject*(engine::Engine&, const std::string&)> nameText;
  std::array<MessageTemplate, 10> numText;          // num0Text ... num9Text

  // Live message objects.
  std::array<engine::GameObject*, 4> curNumText{};  // curNum1Text ... curNum4Text
  engine::GameObject* curAnimObject = nullptr;
  engine::GameObject* gameOverAnimObject = nullptr;

  bool scorePlaying = false;
  bool animPlaying = false;
  bool gameOverPlaying = false;
  int tempCurrentPlayer = 0;
  int numberOfPlayers = 0;
  int currentPlayerNumber = 0;
  bool gameNowOver = false;
  bool turnSent = false;
  bool gameStarted = false;

  engine::GameObject* bowlingBall = nullptr;
  engine::GameObject* scoreBoardHandler = nullptr;
  PinManager* pinManager = nullptr;
  engine::GameObject* pinCleanup = nullptr;

  // Where the final score's digits stand (world units): units, tens, hundreds.
  static constexpr float kDigitX[3] = {-4.0f, 0.0f, 4.0f};
  static constexpr float kDigitY = 30.0f;
  static constexpr float kDigitZ = 50.0f;
  static constexpr float kLoadGameOverDelay = 1.0f;

  void Awake() override;
  void Start() override;
  void Update() override;

  void SetupPlayer();
  void TextLoaderWithoutDelay();
  void FinishedBowl();
  void LoadAnimationsAfterFrame() override;
  void CleanupPins(bool doReset);
  void NextPlayersBowl();
  void EndGame();
  void LoadGameOver();
  void LoadPlayerText(int playerNum);
  void LoadAnimationsGameOver();

  bool isSurvivalMatch() const { return _survival; }

 private:
  engine::Routine FinishedBowlAtEndOfFrame();
  void ShowLeave(bool leaveKnown, const PinRack& left, const FirstContact& contact);
  ScoreBoardData* scoreBoardData() const;
  ScoreData* ScoreOf(int player) const;
  engine::GameObject* Show(const MessageTemplate& t);
  static bool Playing(engine::GameObject* message);
  void EndInGameMessage();
  void EndGameOverMessage();
  void DestroyDigits();
  void SetPageVisible(bool visible);
  void SetScreen();
  void PlaySound(const std::string& path);

  bool _survival = false;
  std::string _opponentName;     // the survival opponent, as its profile names it
  bool _skipTouchSpent = false;  // the touch on screen has already skipped a message
};

}  // namespace Pindrake
