/*
 * Turns SDL window, finger and key events into the engine's InputEvents and tells the caller when
 * to quit or resize. Handle takes one event at a time: a finger event gets a small stable number
 * and a position in viewport pixels before it is pushed to Input, and a key event passes through a
 * fixed table. The finger map and the last positions live from finger down to finger up, or until
 * lost focus cancels them all.
 */
#include "engine/platform/SdlInput.h"

#include <SDL2/SDL.h>

#include "engine/input/Input.h"

namespace engine {

namespace {

// On false the key is left unset, so callers must test the result before reading it.
bool KeyOf(SDL_Keycode code, Key& key) {
  switch (code) {
    case SDLK_w: key = Key::W; return true;
    case SDLK_SPACE: key = Key::Space; return true;
    case SDLK_ESCAPE:
    case SDLK_AC_BACK: key = Key::Escape; return true;  // the device's back button
    case SDLK_LEFT: key = Key::Left; return true;
    case SDLK_RIGHT: key = Key::Right; return true;
    case SDLK_UP: key = Key::Up; return true;
    case SDLK_DOWN: key = Key::Down; return true;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: key = Key::Return; return true;
    case SDLK_a: key = Key::A; return true;
    case SDLK_d: key = Key::D; return true;
    case SDLK_F11: key = Key::F11; return true;
    default: return false;
  }
}

}  // namespace

void SdlInput::ConfigureHints() {
  // SDL then reports the mouse as a finger, so one path serves both; the second hint stops real
  // touches from also producing mouse events.
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "1");
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
}

// With a 1920x1080 drawable and a viewport at (240, 0), the point (0.5, 0.25) becomes (720, 810),
// y up. Points left of or below the viewport come out negative.
glm::vec2 SdlInput::ToPixels(float x, float y) const {
  // Finger coordinates are 0..1 over the window, y down.
  return {x * float(_drawable.x) - float(_viewport.x), (1.0f - y) * float(_drawable.y) - float(_viewport.y)};
}

int SdlInput::FingerIndex(int64_t touch, int64_t finger, bool create) {
  const auto key = std::make_pair(touch, finger);
  if (auto it = _fingers.find(key); it != _fingers.end()) return it->second;
  if (!create) return -1;
  // The lowest number not in use, as touch screens number fingers.
  int id = 0;
  // The search restarts after each clash because the map isn't ordered by number. With 0 and 2 in
  // use, the new finger gets 1.
  for (bool taken = true; taken; ) {
    taken = false;
    for (auto& [k, v] : _fingers)
      if (v == id) {
        taken = true;
        ++id;
        break;
      }
  }
  _fingers[key] = id;
  return id;
}

SdlInput::Result SdlInput::Handle(const SDL_Event& e, Input& input) {
  switch (e.type) {
    case SDL_QUIT: return Result::Quit;
    case SDL_WINDOWEVENT:
      if (e.window.event == SDL_WINDOWEVENT_CLOSE) return Result::Quit;
      if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) return Result::Resized;
      // The finger-up may never arrive once focus is gone, and the touch would stay held.
      if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) CancelTouches(input);
      return Result::None;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      const bool down = e.type == SDL_FINGERDOWN;
      const int id = FingerIndex(e.tfinger.touchId, e.tfinger.fingerId, down);
      if (id < 0) return Result::None;  // a finger that went down before we looked
      InputEvent out{down ? InputEvent::Type::TouchDown
                          : e.type == SDL_FINGERUP ? InputEvent::Type::TouchUp : InputEvent::Type::TouchMove};
      out.fingerId = id;
      out.position = ToPixels(e.tfinger.x, e.tfinger.y);
      input.Push(out);
      // Kept because a cancel carries no coordinates of its own.
      _lastPosition[id] = out.position;
      if (e.type == SDL_FINGERUP) {
        // Forgotten only after the event is pushed; the number is then free for the next finger.
        _fingers.erase({e.tfinger.touchId, e.tfinger.fingerId});
        _lastPosition.erase(id);
      }
      return Result::None;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      Key key;
      if (e.key.repeat || !KeyOf(e.key.keysym.sym, key)) return Result::None;
      InputEvent out{e.type == SDL_KEYDOWN ? InputEvent::Type::KeyDown : InputEvent::Type::KeyUp};
      out.key = key;
      input.Push(out);
      return Result::None;
    }
    default:
      // Mouse events (those SDL makes from touches included) never reach the
      // game: the mouse arrives as finger events.
      return Result::None;
  }
}

void SdlInput::CancelTouches(Input& input) {
  for (auto& [key, id] : _fingers) {
    InputEvent out{InputEvent::Type::TouchCancel};
    out.fingerId = id;
    out.position = _lastPosition.count(id) ? _lastPosition[id] : glm::vec2(0.0f);
    input.Push(out);
  }
  // Later motion or release of these fingers finds no entry and is ignored until they go down
  // again.
  _fingers.clear();
  _lastPosition.clear();
}

}  // namespace engine
