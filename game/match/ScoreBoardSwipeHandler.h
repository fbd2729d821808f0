#pragma once
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/Component.h"
#include "game/common/CoverFlowSteps.h"

namespace engine {
class GameObject;
}

namespace Pindrake {

class GameController;

// The carousel of the bowlers' scoreboards: the selected board glides to the
// middle station, the others to either side. A sideways drag near the top of
// the screen turns it; the match controller turns it to the bowler on turn.
class ScoreBoardSwipeHandler : public engine::Component {
 public:
  using SwipePhase = CoverFlowPhase;
  enum class SwipeDirectionCustom { Left = 0, Right = 1 };

  // Scene values.
  glm::vec3 itemSpacing{-300.0f, 0.0f, 0.0f};
  glm::vec3 offSet{0.0f};
  float moveTime = 6.0f;
  float swipeThreshold = 40.0f;
  static constexpr float kSwipeAreaFraction = 0.68f;  // swipes start above this share of the screen

  bool coverOver = false;

  void Awake() override;
  void Start() override;
  void Update() override;

  void Instantiate();
  void SetScreen();

  int selectedItem() const { return _selectedItem; }
  int currentHeadIndex() const { return _currentHeadIndex; }
  const std::vector<glm::vec3>& lerpPoints() const { return _lerpPoints; }
  const std::vector<engine::GameObject*>& scores() const { return _scores; }
  bool instantiated() const { return _instantiated; }
  int queuedLeft() const { return _moveQueueLeft; }
  int queuedRight() const { return _moveQueueRight; }

 private:
  void HandleSwipe();
  void UpdateHead();
  void MoveBoards();

  engine::GameObject* _curCamera = nullptr;
  std::vector<engine::GameObject*> _scoreBoards;
  std::vector<engine::GameObject*> _scores;
  std::vector<glm::vec3> _lerpPoints;
  int _currentHeadIndex = 0;
  int _selectedItem = 0;
  int _moveQueueLeft = 0;
  int _moveQueueRight = 0;
  bool _currentlyMoving = false;
  glm::vec2 _startSwipePosition{0.0f};
  SwipePhase _swipePhase = SwipePhase::Ended;
  glm::vec3 _originalPosition{0.0f};
  int _numberOfPlayers = 0;
  GameController* _gameController = nullptr;
  bool _instantiated = false;
};

// Dresses a board for a computer match with the opponent's board picture.
class ScoreBoardSurvival : public engine::Component {
 public:
  void Start() override;
};

// The title card over the boards when the game opens. It slides off to the
// side once play begins: at the first touch or key, or when the opening
// message is over, whichever comes first, so no player bowls under it.
// Half a second after it starts to leave, the boards may be swiped.
class CoverPanel : public engine::Component {
 public:
  bool moveLogo = false;
  float slideSpeed = 900.0f;   // units per second
  float offScreenX = -600.0f;  // beyond this the panel is put away
  void Start() override;
  void Update() override;

 private:
  bool PlayHasBegun();
  GameController* _gameController = nullptr;
  bool _openingMessageSeen = false;
};

}  // namespace Pindrake
