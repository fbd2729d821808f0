#pragma once
#include <array>
#include <functional>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/input/Pad.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  int fingerId = 0;
  glm::vec2 position{0.0f};       // pixels, origin bottom left, y up
  glm::vec2 deltaPosition{0.0f};  // since last frame
  float deltaTime = 0.0f;
  TouchPhase phase = TouchPhase::Began;
  int tapCount = 1;
};

// A and D turn the aim as Left and Right do; F11 is the window's full-screen switch.
enum class Key { W, Space, Escape, Left, Right, Up, Down, Return, A, D, F11, Count };

// Raw input as the platform (SDL) or a script reports it.
struct InputEvent {
  enum class Type { TouchDown, TouchMove, TouchUp, TouchCancel, KeyDown, KeyUp, PadAdded, PadRemoved, PadDown, PadUp, PadMotion };
  Type type;
  int fingerId = 0;
  glm::vec2 position{0.0f};
  Key key = Key::Space;
  PadButton padButton = PadButton::A;
  PadAxis padAxis = PadAxis::LeftX;
  float value = 0.0f;  // a stick's position, -1..1
  bool replayed = false;  // fed by a replay of a kept game, not by the player
};

// Touches and keys as a frame sees them. Events queue up between frames; each
// frame turns them into touch phases, at most one phase change per touch, so a
// press and release within one frame still shows Began, then Ended a frame later.
class Input {
 public:
  void Push(const InputEvent& event) { _queue.push_back(event); }
  void BeginFrame(float deltaTime);

  int touchCount() const { return static_cast<int>(_touches.size()); }
  const Touch& GetTouch(int index) const { return _touches.at(static_cast<size_t>(index)); }
  const std::vector<Touch>& touches() const { return _touches; }

  bool GetKey(Key key) const { return _held[Index(key)]; }
  bool GetKeyDown(Key key) const { return _down[Index(key)]; }
  bool GetKeyUp(Key key) const { return _up[Index(key)]; }
  // "Horizontal" (left/right or A/D) and "Vertical" (up/down), -1..1; other names read 0.
  float GetAxis(const std::string& name) const;
  // The latest press was a key rather than a touch (or a mouse button), so
  // hints can name the keys to a player who uses them.
  bool lastInputWasKey() const { return _lastWasKey; }
  // The game controllers, merged into one.
  const PadState& pad() const { return _pad; }
  // The latest press or stick motion came from a pad.
  bool lastInputWasPad() const { return _lastWasPad; }

  static bool KeyFromName(const std::string& name, Key& key);
  // The script name of a key ("space", "left"...).
  static const char* KeyName(Key key);
  void Clear();
  // Sees every event as a frame takes it from the queue, and keeps it only when
  // it returns true (a recorder; a replay that keeps the player's hands off).
  // Events carried over to a later frame are seen once, when first taken.
  void SetFilter(std::function<bool(const InputEvent&)> filter) { _filter = std::move(filter); }

 private:
  static size_t Index(Key key) { return static_cast<size_t>(key); }
  struct Live {
    int fingerId;
    glm::vec2 position;
    glm::vec2 lastReported;
    TouchPhase phase;
    bool ended = false;
  };
  std::vector<InputEvent> _queue;
  std::vector<InputEvent> _carry;
  std::vector<InputEvent> _frameEvents;
  std::vector<int> _changedFingers;
  std::vector<Live> _live;
  std::vector<Touch> _touches;
  std::array<bool, static_cast<size_t>(Key::Count)> _held{}, _down{}, _up{};
  bool _lastWasKey = false;
  bool _lastWasPad = false;
  PadState _pad;
  std::function<bool(const InputEvent&)> _filter;
};

}  // namespace engine
