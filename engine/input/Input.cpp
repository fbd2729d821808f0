/*
 * Turns the queued touch, key and pad events into the state one frame sees. BeginFrame wipes last
 * frame's edges, puts the carried events ahead of the filtered queue, applies them in order and
 * rebuilds the touch list. When a press and its release arrive together, the release goes to
 * _carry and takes effect a frame later, so game code polling once a frame sees both. Push only
 * queues, so what the getters return changes in BeginFrame and Clear alone.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
// KeyName returns the first row that matches, so the order matters where a key has two names:
// "escape" is written rather than "back", and "return" rather than "enter".
const std::pair<const char*, Key> kKeyNames[] = {
      {"w", Key::W},         {"space", Key::Space}, {"escape", Key::Escape}, {"back", Key::Escape},
      {"left", Key::Left},   {"right", Key::Right}, {"up", Key::Up},         {"down", Key::Down},
      {"return", Key::Return}, {"enter", Key::Return}, {"a", Key::A},         {"d", Key::D},
      {"f11", Key::F11}};
}  // namespace

// Upper and lower case are the same here. An unknown name leaves key untouched.
bool Input::KeyFromName(const std::string& rawName, Key& key) {
  std::string name = rawName;
  std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
  for (auto& [n, k] : kKeyNames)
    if (name == n) { key = k; return true; }
  return false;
}

const char* Input::KeyName(Key key) {
  for (auto& [n, k] : kKeyNames)
    if (k == key) return n;
  // Reached for a value without a row, such as Key::Count.
  return "space";
}

float Input::GetAxis(const std::string& name) const {
  // Opposite keys cancel out to 0, while Right and D together still give 1, not 2.
  if (name == "Horizontal")
    return (GetKey(Key::Right) || GetKey(Key::D) ? 1.0f : 0.0f) - (GetKey(Key::Left) || GetKey(Key::A) ? 1.0f : 0.0f);
  if (name == "Vertical") return (GetKey(Key::Up) ? 1.0f : 0.0f) - (GetKey(Key::Down) ? 1.0f : 0.0f);
  return 0.0f;
}

// Held keys are dropped without a GetKeyUp, and carried events are lost with the queue. The filter
// stays set.
void Input::Clear() {
  _queue.clear();
  _carry.clear();
  _live.clear();
  _touches.clear();
  _held.fill(false);
  _down.fill(false);
  _up.fill(false);
  _lastWasKey = false;
  _lastWasPad = false;
  _pad.Clear();
}

void Input::BeginFrame(float deltaTime) {
  _down.fill(false);
  _up.fill(false);
  _pad.BeginFrame();
  // Touches that ended or were cancelled last frame are gone now.
  std::erase_if(_live, [](const Live& l) { return l.ended; });
  // Last frame's position becomes the base for this frame's delta, however many moves follow.
  for (auto& l : _live) {
    l.lastReported = l.position;
    l.phase = TouchPhase::Stationary;
  }

  // Runs before the carried events join in; filtering the merged list would show a recorder the
  // same event twice.
  if (_filter) std::erase_if(_queue, [this](const InputEvent& e) { return !_filter(e); });
  // Kept between frames: a frame allocates nothing once they have grown.
  std::vector<InputEvent>& events = _frameEvents;
  // Carried events are older, so they go first: an up held back must still come before a new down
  // of the same finger.
  events.assign(_carry.begin(), _carry.end());
  _carry.clear();
  events.insert(events.end(), _queue.begin(), _queue.end());
  _queue.clear();

  std::vector<int>& changed = _changedFingers;  // fingers whose phase already changed this frame
  changed.clear();
  std::array<bool, static_cast<size_t>(Key::Count)> keyChanged{};
  auto find = [&](int id) -> Live* {
    for (auto& l : _live)
      if (l.fingerId == id) return &l;
    return nullptr;
  };
  auto began = [&](int id) { return std::find(changed.begin(), changed.end(), id) != changed.end(); };

  for (size_t i = 0; i < events.size(); ++i) {
    const InputEvent& e = events[i];
    switch (e.type) {
      case InputEvent::Type::TouchDown: {
        Live* l = find(e.fingerId);
        // The finger already began or ended this frame, so the new down waits. After an end, the
        // next BeginFrame erases the old entry and the finger can begin afresh.
        if (l && began(e.fingerId)) { _carry.push_back(e); break; }
        if (l) { l->position = e.position; break; }  // a repeated down acts as a move
        _live.push_back({e.fingerId, e.position, e.position, TouchPhase::Began});
        changed.push_back(e.fingerId);
        _lastWasKey = _lastWasPad = false;
        break;
      }
      case InputEvent::Type::TouchMove: {
        Live* l = find(e.fingerId);
        if (!l) break;
        // A move straight after the down waits a frame, so Began is reported at the place the
        // finger landed.
        if (l->phase != TouchPhase::Stationary && l->phase != TouchPhase::Moved) { _carry.push_back(e); break; }
        l->position = e.position;
        // A move to the position already reported leaves the touch Stationary.
        if (l->phase == TouchPhase::Stationary && l->position != l->lastReported) l->phase = TouchPhase::Moved;
        break;
      }
      case InputEvent::Type::TouchUp:
      case InputEvent::Type::TouchCancel: {
        Live* l = find(e.fingerId);
        if (!l) break;
        // A touch that began this frame ends on the next, so Began is always seen.
        if (l->phase == TouchPhase::Began) { _carry.push_back(e); break; }
        // A cancel keeps the last known position; scripted cancels carry 0, 0.
        if (e.type == InputEvent::Type::TouchUp) l->position = e.position;
        l->phase = e.type == InputEvent::Type::TouchUp ? TouchPhase::Ended : TouchPhase::Canceled;
        l->ended = true;
        changed.push_back(e.fingerId);
        break;
      }
      case InputEvent::Type::KeyDown: {
        const size_t k = Index(e.key);
        if (keyChanged[k]) { _carry.push_back(e); break; }
        // A repeated down of a held key gives no second GetKeyDown.
        if (!_held[k]) { _down[k] = true; keyChanged[k] = true; }
        _held[k] = true;
        _lastWasKey = true;
        _lastWasPad = false;
        break;
      }
      case InputEvent::Type::KeyUp: {
        const size_t k = Index(e.key);
        if (keyChanged[k]) { _carry.push_back(e); break; }
        if (_held[k]) { _up[k] = true; keyChanged[k] = true; }
        _held[k] = false;
        break;
      }
      case InputEvent::Type::PadAdded: _pad.Connected(); break;
      case InputEvent::Type::PadRemoved: _pad.Disconnected(); break;
      case InputEvent::Type::PadDown:
      case InputEvent::Type::PadUp:
        // A carried press does not count as the latest input until it takes effect.
        if (!_pad.SetButton(e.padButton, e.type == InputEvent::Type::PadDown)) {
          _carry.push_back(e);
          break;
        }
        if (e.type == InputEvent::Type::PadDown) {
          _lastWasPad = true;
          _lastWasKey = false;
        }
        break;
      case InputEvent::Type::PadMotion:
        _pad.SetAxis(e.padAxis, e.value);
        // Stick travel of 0.6 or less does not change which device counts as last used.
        if (std::abs(e.value) > PadState::kStepTravel) {
          _lastWasPad = true;
          _lastWasKey = false;
        }
        break;
    }
  }
  _pad.EndFrame(deltaTime);

  _touches.clear();
  for (auto& l : _live) {
    Touch t;
    t.fingerId = l.fingerId;
    t.position = l.position;
    // A finger last reported at x 100 that moves to 110 and then 130 in one frame gives a delta of
    // 30.
    t.deltaPosition = l.phase == TouchPhase::Began ? glm::vec2(0.0f) : l.position - l.lastReported;
    t.deltaTime = deltaTime;
    t.phase = l.phase;
    _touches.push_back(t);
  }
}

}  // namespace engine
