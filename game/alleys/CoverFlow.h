#pragma once
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/Component.h"
#include "game/common/CoverFlowSteps.h"

namespace engine {
class GameObject;
struct Touch;
}  // namespace engine

namespace Pindrake {

// A row of preview tiles picked through a camera: a sideways flick that starts
// on a tile moves the row one tile, however long it is; the tile that comes to rest
// in the middle is the choice and is written to the preferences at once.
// The ball and alley carousels are members that differ in the keys they write,
// their middle test and whether the tile in front turns to the camera.
class CoverFlow : public engine::Component {
 public:
  using SwipePhase = CoverFlowPhase;
  enum class SwipeDirectionCustom { Left = 0, Right = 1 };

  // What tells one member from another.
  struct Member {
    const char* itemPrefix;      // "ball" or "level_": the tile's number follows in two digits
    const char* inUseKey;        // the choice
    const char* highlightedKey;  // the tile in the middle
    const char* movingKey;       // "true" while the row moves
    bool middleWithOffset;       // the middle test is centred on _offSet.x
    bool retrySetsDisable;       // a retried hit test halts the sibling
  };

  explicit CoverFlow(const Member& member) : _member(member) {}

  // Scene values.
  CoverFlow* sibling = nullptr;
  std::string sortTag;  // taken from the first child when empty
  glm::vec3 _itemSpacing{-10.0f, 0.0f, 0.0f};
  glm::vec3 _offSet{0.0f};
  float _moveTime = 8.0f;
  float _swipeThreshold = 0.04f;                 // share of the screen's shorter side a flick travels
  engine::GameObject* _currentCamera = nullptr;  // found by tag when not set

  bool DisableMove = false;

  void Awake() override;
  void Start() override;
  // Shown again (the page opens once more): back on the stored choice.
  void OnEnable() override;
  void Update() override;

  // The first tile whose name carries the number in two digits; 0 when none does.
  int FindItemForTexture(int number) const;
  void SetupItemSpacing();
  void MoveToCurrentItem();
  void SwipeInput();
  void SwipeRecogniser(const engine::Touch& touch);
  void SwipeResponse(SwipeDirectionCustom response);
  bool CheckSelection(glm::vec2 touchPosition);
  void ItemSelected();
  void UpdatePosition(int index);
  void UpdateHeadIndex();
  void UpdateCurrentHead();
  void ResyncCarousel();

  const std::vector<engine::GameObject*>& items() const { return _items; }
  const std::vector<glm::vec3>& lerpPoints() const { return _lerpPoints; }
  int selectedItem() const { return _selectedItem; }
  int currentHeadIndex() const { return _currentHeadIndex; }
  int queuedLeft() const { return _moveQueueLeft; }
  int queuedRight() const { return _moveQueueRight; }
  bool currentlyMoving() const { return _currentlyMoving; }
  // The flick distance in pixels on the present screen.
  float SwipeThresholdPixels() const;
  SwipePhase swipePhase() const { return _swipePhase; }

 protected:
  // Per-frame work of a member before the tiles glide (the alley turns its front tile).
  virtual void BeforeGlide() {}
  // The number in a tile's ItemID, -1 without one.
  static int TileNumber(const engine::GameObject& tile);
  engine::GameObject* FindCamera() const;

  std::vector<engine::GameObject*> _items;
  int _selectedItem = 0;

 private:
  bool RayHitsTile(glm::vec2 touchPosition, bool& cameraMissing) const;

  Member _member;
  std::vector<glm::vec3> _lerpPoints;
  glm::vec3 _origin{0.0f};
  int _currentHeadIndex = 0;
  int _moveQueueLeft = 0;
  int _moveQueueRight = 0;
  bool _currentlyMoving = false;
  glm::vec2 _startSwipePosition{0.0f};
  SwipePhase _swipePhase = SwipePhase::Ended;
  bool _flicked = false;  // the touch on the row has made its one move
  bool _started = false;
};

}  // namespace Pindrake
