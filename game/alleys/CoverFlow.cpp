/*
 * Drives a row of tiles that the player flicks sideways one at a time, and stores the number of
 * the tile that settles in the middle. A touch that starts on a tile and travels far enough queues
 * a step. Update takes queued steps as the selected tile nears the middle, then glides the tiles
 * towards the stations given by the head index. Once no step is left, the choice goes to the
 * preferences, and each enabling after Start lays the row out again from there.
 */
#include "game/alleys/CoverFlow.h"

#include <algorithm>
#include <cstdio>

#include "engine/Engine.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "game/alleys/ItemID.h"
#include "game/common/Tags.h"
#include "game/common/Utilities.h"
#include "game/throw/Audio.h"
#include "game/throw/AudioAccess.h"

namespace Pindrake {

namespace {
constexpr const char* kSlideSound = "Menu/slidein_22k";
}  // namespace

void CoverFlow::Awake() {
  if (!_currentCamera) _currentCamera = FindCamera();
  // An unset tag is taken from the first child, so the row's tiles must all carry that child's tag
  // to be found.
  if (sortTag.empty() && !gameObject().children().empty()) sortTag = gameObject().children().front()->tag();
  _items = Utilities::FindObjectsWithTagAndSortByName(engine(), sortTag);
  _origin = gameObject().position();
}

engine::GameObject* CoverFlow::FindCamera() const { return engine().FindWithTag(Tags::secondaryCamera); }

int CoverFlow::TileNumber(const engine::GameObject& tile) {
  const auto* id = tile.GetComponent<ItemID>();
  return id ? ItemID::NumberIn(id->ItemName) : -1;
}

void CoverFlow::Start() {
  _started = true;
  SetupItemSpacing();
}

void CoverFlow::OnEnable() {
  // The first enabling comes before Start, which does that layout itself. Later ones pick up a
  // choice that changed while the row was hidden.
  if (_started) ResyncCarousel();
}

void CoverFlow::ResyncCarousel() {
  _items = Utilities::FindObjectsWithTagAndSortByName(engine(), sortTag);
  SetupItemSpacing();
}

void CoverFlow::SetupItemSpacing() {
  _lerpPoints = LayOutRow(_items, _origin, _itemSpacing, _offSet);
  _selectedItem = 0;
  _currentHeadIndex = static_cast<int>(_items.size()) - 1;
  _moveQueueLeft = _moveQueueRight = 0;
  _currentlyMoving = false;
  MoveToCurrentItem();
  _swipePhase = SwipePhase::Ended;
}

// Expects the head index at count - 1, as SetupItemSpacing leaves it; a second call on its own
// would subtract again. With 10 tiles and tile 3 chosen, the head goes from 9 to 6, which puts
// tile 3 at station 3 + 6 = 9.
void CoverFlow::MoveToCurrentItem() {
  if (_items.empty()) {
    _selectedItem = 0;
    return;
  }
  _selectedItem = FindItemForTexture(engine().prefs.GetInt(_member.inUseKey));
  engine().prefs.SetInt(_member.highlightedKey, TileNumber(*_items[static_cast<size_t>(_selectedItem)]));
  if (_selectedItem > 0) _currentHeadIndex -= _selectedItem;
}

// The leading zero keeps 1 apart from 10: "ball01" is not found in "ball10". The first match wins,
// and a number without a tile gives index 0.
int CoverFlow::FindItemForTexture(int number) const {
  char wanted[32];
  std::snprintf(wanted, sizeof wanted, "%s%02d", _member.itemPrefix, number);
  for (size_t i = 0; i < _items.size(); ++i)
    if (const auto* id = _items[i]->GetComponent<ItemID>(); id && id->ItemName.find(wanted) != std::string::npos)
      return static_cast<int>(i);
  return 0;
}

void CoverFlow::Update() {
  // A sibling with DisableMove set stops this row altogether, gliding included, whereas the row's
  // own flag only shuts out touches.
  if (sibling && sibling->DisableMove) return;
  if (_items.empty()) return;
  SwipeInput();
  UpdateHeadIndex();
  BeforeGlide();
  GlideToStations(_items, _lerpPoints, _currentHeadIndex, engine().time.deltaTime * _moveTime);
}

void CoverFlow::UpdatePosition(int index) {
  const std::vector<engine::GameObject*> one{_items[static_cast<size_t>(index)]};
  GlideToStations(one, _lerpPoints, index + _currentHeadIndex, engine().time.deltaTime * _moveTime);
}

void CoverFlow::SwipeInput() {
  if (DisableMove) return;
  const auto& input = engine().input;
  if (input.touchCount() == 0) return;
  const auto& touch = input.GetTouch(0);
  switch (touch.phase) {
    case engine::TouchPhase::Began:
      if (CheckSelection(touch.position)) {
        _swipePhase = SwipePhase::SelectedMenu;
        _startSwipePosition = touch.position;
        _flicked = false;
      }
      break;
    case engine::TouchPhase::Moved:
      // After a finished touch the phase is Released, and a touch that begins off the tiles leaves
      // it so; its movement is ignored here.
      if (_swipePhase != SwipePhase::SelectedMenu && _swipePhase != SwipePhase::Moving) break;
      _swipePhase = SwipePhase::Moving;
      SwipeRecogniser(touch);
      break;
    case engine::TouchPhase::Ended:
      if (_swipePhase == SwipePhase::SelectedMenu || _swipePhase == SwipePhase::Ended) {
        _swipePhase = SwipePhase::Ended;
        CheckSelection(touch.position);
      }
      _swipePhase = SwipePhase::Released;
      break;
    default: break;
  }
}

// Measured on the shorter side, so turning the screen changes nothing: a _swipeThreshold of 0.1 at
// 1080 by 1920 would give 108 pixels.
float CoverFlow::SwipeThresholdPixels() const {
  const auto& screen = engine().screen;
  return _swipeThreshold * static_cast<float>(std::min(screen.width, screen.height));
}

void CoverFlow::SwipeRecogniser(const engine::Touch& touch) {
  // One tile a flick: a long drag would otherwise overshoot the tile the player aimed at.
  if (_flicked) return;
  const CoverFlowStep step = SwipeStep(_startSwipePosition, touch.position, SwipeThresholdPixels());
  if (step != CoverFlowStep::None) _flicked = true;
  switch (step) {
    case CoverFlowStep::Right: SwipeResponse(SwipeDirectionCustom::Right); break;
    case CoverFlowStep::Left: SwipeResponse(SwipeDirectionCustom::Left); break;
    case CoverFlowStep::None: break;
  }
}

// Only queues the step. UpdateHeadIndex takes it up once the selected tile is near the middle, so
// a flick made during a glide is not lost.
void CoverFlow::SwipeResponse(SwipeDirectionCustom response) {
  if (response == SwipeDirectionCustom::Right)
    ++_moveQueueRight;
  else
    ++_moveQueueLeft;
  SceneAudio(engine()).PlaySound(kSlideSound);
  _currentlyMoving = true;
  engine::SetTextBool(engine().prefs, _member.movingKey, true);
}

void CoverFlow::UpdateHeadIndex() {
  if (!_currentlyMoving || _items.empty()) return;
  const float x = _items[static_cast<size_t>(_selectedItem)]->position().x;
  // With a spacing of -10 and a centre of 0, the test below passes for x between -5 and 5.
  const float centre = _member.middleWithOffset ? _offSet.x : 0.0f;
  // Only inside half a spacing of the middle; with a positive spacing nothing ever is.
  if (!(x > centre + 0.5f * _itemSpacing.x && x < centre - 0.5f * _itemSpacing.x)) return;
  UpdateCurrentHead();
}

void CoverFlow::UpdateCurrentHead() {
  const int count = static_cast<int>(_items.size());
  // True means a queued step was taken and the row is still moving, so of several queued steps
  // only the last tile gets stored.
  if (TakeQueuedMove(_moveQueueLeft, _moveQueueRight, _selectedItem, _currentHeadIndex, count, false)) return;
  _currentlyMoving = false;
  engine::SetTextBool(engine().prefs, _member.movingKey, false);
  ItemSelected();
  DisableMove = false;
}

void CoverFlow::ItemSelected() {
  if (_items.empty()) return;
  const int n = TileNumber(*_items[static_cast<size_t>(_selectedItem)]);
  engine().prefs.SetInt(_member.highlightedKey, n);
  engine().prefs.SetInt(_member.inUseKey, n);
}

// `cameraMissing` tells a missing camera apart from a plain miss, since both return false but only
// the first can make CheckSelection look for the camera and try again. Hitting an object with
// another tag counts as a miss.
bool CoverFlow::RayHitsTile(glm::vec2 touchPosition, bool& cameraMissing) const {
  auto* camera = _currentCamera ? _currentCamera->GetComponent<engine::Camera>() : nullptr;
  cameraMissing = camera == nullptr;
  if (!camera) return false;
  engine::RaycastHit hit;
  if (!engine().System<engine::PhysicsWorld>().Raycast(camera->ScreenPointToRay(touchPosition), hit)) return false;
  return hit.gameObject && hit.gameObject->CompareTag(sortTag);
}

bool CoverFlow::CheckSelection(glm::vec2 touchPosition) {
  bool cameraMissing = false;
  const bool hit = RayHitsTile(touchPosition, cameraMissing);
  if (!cameraMissing || !_member.retrySetsDisable) return hit;
  _currentCamera = FindCamera();
  const bool retried = RayHitsTile(touchPosition, cameraMissing);
  DisableMove = retried;
  return retried;
}

}  // namespace Pindrake
