/*
 * Turns a row of scoreboards by touch, dresses a board for survival mode and slides the title
 * panel away. In a frame of the carousel a touch may queue a turn, the queue may change the
 * selected board, and the boards then glide towards their stations. The selection and a moving
 * flag are written to the preferences for other code to read. The carousel ignores new touches
 * until the panel, once it has begun to leave, sets coverOver.
 */
#include "game/match/ScoreBoardSwipeHandler.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/Engine.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/TextureCache.h"
#include "game/common/JSONKeys.h"
#include "game/common/MessageNames.h"
#include "game/common/PreferenceKeys.h"
#include "game/common/Resource.h"
#include "game/common/SaveDataTags.h"
#include "game/common/Tags.h"
#include "game/common/Utilities.h"
#include "game/match/GameController.h"
#include "game/match/GameState.h"

namespace Pindrake {

void ScoreBoardSwipeHandler::Awake() {
  Receive(MessageNames::setScreen, [this] { SetScreen(); });
  _curCamera = engine().FindWithTag(Tags::secondaryCamera);
  _scoreBoards = Utilities::FindObjectsWithTagAndSortByName(engine(), Tags::scoreBoard);
  if (auto* controller = engine().FindWithTag(Tags::gameController))
    _gameController = controller->GetComponent<GameController>();
}

void ScoreBoardSwipeHandler::Start() {
  _instantiated = false;
  Instantiate();
}

// Takes the first boards in name order, one per bowler, and lays them out from where the first one
// stands. The count is held between 0 and the number of boards: with four boards and three bowlers
// the fourth is switched off. A negative count must become 0 before the cast, or it would turn
// into a huge unsigned number.
void ScoreBoardSwipeHandler::Instantiate() {
  _instantiated = true;
  _numberOfPlayers = engine().prefs.GetInt(SaveDataTags::numberOfPlayers);
  const size_t n = std::min(_scoreBoards.size(), static_cast<size_t>(std::max(0, _numberOfPlayers)));
  _scores.assign(_scoreBoards.begin(), _scoreBoards.begin() + static_cast<std::ptrdiff_t>(n));
  // Boards of bowlers not in this match would stand in front of the others.
  for (size_t k = n; k < _scoreBoards.size(); ++k) _scoreBoards[k]->SetActive(false);
  _lerpPoints.clear();
  if (_scores.empty()) return;
  _originalPosition = _scores.front()->position();
  _lerpPoints = LayOutRow(_scores, _originalPosition, itemSpacing, offSet);
  _selectedItem = 0;
  _currentHeadIndex = static_cast<int>(_scores.size()) - 1;
  engine().prefs.SetInt(PreferenceKeys::scoreboardMoving, 0);
  engine().prefs.SetInt(PreferenceKeys::selectedScoreboard, 0);
  _swipePhase = SwipePhase::Ended;
}

void ScoreBoardSwipeHandler::SetScreen() {
  const int n = static_cast<int>(_scores.size());
  if (n == 0) return;
  // The stored player may lie outside the row, and UpdateHead indexes _scores with the selection
  // unchecked, so it is clamped here.
  _selectedItem = std::clamp(engine().prefs.GetInt(SaveDataTags::currentPlayer), 0, n - 1);
  // Head index and selection run in opposite directions and add up to n - 1, as Instantiate also
  // sets them. With four boards, selecting board 1 gives head index 2.
  _currentHeadIndex = n - 1 - _selectedItem;
  engine().prefs.SetInt(PreferenceKeys::selectedScoreboard, _selectedItem);
}

void ScoreBoardSwipeHandler::Update() {
  if (!_instantiated || IsGamePaused(engine()) || _scores.empty()) return;
  try {
    // The order lets a swipe be queued, taken up and shown as movement within the same frame.
    HandleSwipe();
    UpdateHead();
    MoveBoards();
  } catch (const std::exception&) {
    // A frame of carousel work that fails is dropped; the next frame tries again.
  }
}

void ScoreBoardSwipeHandler::HandleSwipe() {
  const auto& input = engine().input;
  if (input.touchCount() == 0) return;
  const auto& touch = input.GetTouch(0);
  switch (touch.phase) {
    case engine::TouchPhase::Began:
      // On a screen 1000 high the touch must begin above y 680. A touch that begins elsewhere
      // leaves the phase as the last touch left it, Ended or Released, so its moves are ignored.
      if (touch.position.y > float(engine().screen.height) * kSwipeAreaFraction && coverOver) {
        _swipePhase = SwipePhase::SelectedMenu;
        _startSwipePosition = touch.position;
      }
      break;
    case engine::TouchPhase::Moved:
      if (_swipePhase != SwipePhase::SelectedMenu && _swipePhase != SwipePhase::Moving) break;
      _swipePhase = SwipePhase::Moving;
      switch (SwipeStep(_startSwipePosition, touch.position, swipeThreshold)) {
        case CoverFlowStep::Right: ++_moveQueueRight; break;
        case CoverFlowStep::Left: ++_moveQueueLeft; break;
        // Too short a drag so far: the phase stays Moving and the start point is kept, so later
        // moves are still measured from where the finger came down.
        case CoverFlowStep::None: return;
      }
      _currentlyMoving = true;
      engine().prefs.SetInt(PreferenceKeys::scoreboardMoving, 1);
      // One swipe, one board: the rest of this drag turns nothing, or a long
      // swipe over two boards would come round to where it started.
      _swipePhase = SwipePhase::Ended;
      break;
    case engine::TouchPhase::Ended: _swipePhase = SwipePhase::Released; break;
    default: break;
  }
}

// Takes the next queued turn once the selected board is within half a spacing of world x 0, so a
// turn is well under way before another starts. After taking one it returns with _currentlyMoving
// still set, and the newly selected board has to arrive in its turn. When nothing is left to take,
// the moving flag is cleared.
void ScoreBoardSwipeHandler::UpdateHead() {
  const int n = static_cast<int>(_scores.size());
  const float x = _scores[static_cast<size_t>(_selectedItem)]->position().x;
  const float half = itemSpacing.x * 0.5f;
  // max and min make the window the same for either sign of the spacing: -300 gives half = -150
  // and a window from -150 to 150.
  if (!(x < std::max(half, -half) && x > std::min(half, -half)) || !_currentlyMoving) return;
  // The boards go round: past the last bowler comes the first again.
  if (TakeQueuedMove(_moveQueueLeft, _moveQueueRight, _selectedItem, _currentHeadIndex, n, true)) {
    engine().prefs.SetInt(PreferenceKeys::selectedScoreboard, _selectedItem);
    return;
  }
  _currentlyMoving = false;
  engine().prefs.SetInt(PreferenceKeys::scoreboardMoving, 0);
  engine().prefs.SetInt(PreferenceKeys::selectedScoreboard, _selectedItem);
}

void ScoreBoardSwipeHandler::MoveBoards() {
  GlideToStations(_scores, _lerpPoints, _currentHeadIndex, engine().time.deltaTime * moveTime);
}

void ScoreBoardSurvival::Start() {
  auto& e = engine();
  // Otherwise the board keeps its bowler's colours, which the scene gave it.
  if (e.prefs.GetInt(SaveDataTags::survivialMode) != 1) return;
  // Stays empty when the level lies outside the stored order or the profiles have no entry for
  // that name, and the board then keeps the picture it has.
  std::string texture;
  const auto order = engine::ArrayPrefs::GetStringArray(e.prefs, SaveDataTags::survivalOrdering);
  const int level = e.prefs.GetInt(SaveDataTags::survivialModeLevel);
  if (level >= 0 && level < static_cast<int>(order.size()))
    if (auto profiles = e.assets.LoadJson(Resource::SurvivalModeProfiles);
        profiles && profiles->contains(order[static_cast<size_t>(level)]))
      texture = "Scoreboard_" + (*profiles)[order[static_cast<size_t>(level)]].value(JSONKeys::image, std::string());
  if (texture.empty()) return;
  if (auto* renderer = GetComponent<engine::MeshRenderer>(); renderer && renderer->sharedMaterial)
    renderer->sharedMaterial->mainTexture = e.System<engine::TextureCache>().Load(texture);
}

void CoverPanel::Start() {
  moveLogo = false;
  if (auto* controller = engine().FindWithTag(Tags::gameController))
    _gameController = controller->GetComponent<GameController>();
}

// The message counts as over after animPlaying has been seen true and then false. Without
// _openingMessageSeen, the frames before the message starts would look the same as those after it,
// and the panel would leave at once.
bool CoverPanel::PlayHasBegun() {
  const auto& input = engine().input;
  for (const auto& touch : input.touches())
    if (touch.phase == engine::TouchPhase::Began) return true;
  // Keyboard players may never touch the screen.
  for (int k = 0; k < static_cast<int>(engine::Key::Count); ++k)
    if (input.GetKeyDown(static_cast<engine::Key>(k))) return true;
  // A second game skips the help page and its tap: the end of the let's-bowl
  // message is the start of play then.
  if (!_gameController) return false;
  if (_gameController->animPlaying) _openingMessageSeen = true;
  return _openingMessageSeen && !_gameController->animPlaying;
}

void CoverPanel::Update() {
  if (!moveLogo && PlayHasBegun()) {
    // The panel is passed as an argument because the lambda object is gone after this statement. A
    // coroutine copies its parameters into its own frame, whereas a captured pointer would be read
    // from the dead lambda after the wait.
    StartCoroutine([](CoverPanel* self) -> engine::Routine {
      co_await engine::Seconds(0.5f);
      if (auto* handler = self->engine().FindWithTag(Tags::scoreBoardHandler))
        if (auto* swipe = handler->GetComponent<ScoreBoardSwipeHandler>()) swipe->coverOver = true;
    }(this));
    // Set in the same frame as the coroutine starts, so the delay is started once and the slide
    // goes on without asking PlayHasBegun again.
    moveLogo = true;
  }
  if (!moveLogo) return;
  // Slides away sideways; parking it at the world origin would stand it in the lane.
  gameObject().Translate({-slideSpeed * engine().time.deltaTime, 0.0f, 0.0f});
  if (gameObject().position().x < offScreenX) gameObject().SetActive(false);
}

}  // namespace Pindrake
