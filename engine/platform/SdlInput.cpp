/*
 * Turns SDL events into the engine's own input events and pushes them to Input; quitting and
 * resizing go back to the caller as a Result instead. Touches get small finger numbers that last
 * from down to up, and the mouse takes the same path because ConfigureHints has SDL report it as a
 * finger. Controllers are opened and closed as SDL announces them, once OpenPads has started that
 * part of SDL. Losing window focus cancels the touches still held.
 */
#include "engine/platform/SdlInput.h"

#include <SDL2/SDL.h>

#include "engine/input/Input.h"

namespace engine {

namespace {

// Matches keycodes, which follow the keyboard layout, not the key's position. On false, key is
// left unset and must not be read.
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

bool PadButtonOf(int sdlButton, PadButton& button) {
  switch (sdlButton) {
    case SDL_CONTROLLER_BUTTON_A: button = PadButton::A; return true;
    case SDL_CONTROLLER_BUTTON_B: button = PadButton::B; return true;
    case SDL_CONTROLLER_BUTTON_X: button = PadButton::X; return true;
    case SDL_CONTROLLER_BUTTON_Y: button = PadButton::Y; return true;
    case SDL_CONTROLLER_BUTTON_BACK: button = PadButton::Back; return true;
    case SDL_CONTROLLER_BUTTON_START: button = PadButton::Start; return true;
    case SDL_CONTROLLER_BUTTON_LEFTSHOULDER: button = PadButton::LeftShoulder; return true;
    case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: button = PadButton::RightShoulder; return true;
    case SDL_CONTROLLER_BUTTON_DPAD_UP: button = PadButton::DpadUp; return true;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN: button = PadButton::DpadDown; return true;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT: button = PadButton::DpadLeft; return true;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: button = PadButton::DpadRight; return true;
    default: return false;
  }
}

// SDL's stick Y grows downwards and Handle passes it on with that sign, unlike touch positions,
// which are flipped to y up.
bool PadAxisOf(int sdlAxis, PadAxis& axis) {
  switch (sdlAxis) {
    case SDL_CONTROLLER_AXIS_LEFTX: axis = PadAxis::LeftX; return true;
    case SDL_CONTROLLER_AXIS_LEFTY: axis = PadAxis::LeftY; return true;
    case SDL_CONTROLLER_AXIS_RIGHTX: axis = PadAxis::RightX; return true;
    case SDL_CONTROLLER_AXIS_RIGHTY: axis = PadAxis::RightY; return true;
    default: return false;  // the triggers have no part in the game
  }
}

}  // namespace

// Pads are closed while their subsystem is still running. It is shut down only if OpenPads started
// it, which keeps SDL's count of users even.
SdlInput::~SdlInput() {
  for (auto& [id, pad] : _pads) SDL_GameControllerClose(pad);
  _pads.clear();
  if (_padLayer) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

// Repeated calls start the subsystem once; after a failure _padLayer stays false, so the next call
// tries again.
bool SdlInput::OpenPads() {
  if (_padLayer) return true;
  _padLayer = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
  return _padLayer;
}

void SdlInput::ConfigureHints() {
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "1");
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
}

// The result is relative to the viewport's lower left corner, y up. With a 1000x800 drawable and
// the viewport at (100, 0), a touch at (0.5, 0.25) gives (400, 600). Nothing is clamped: a touch
// on the left bar has a negative x.
glm::vec2 SdlInput::ToPixels(float x, float y) const {
  // Finger coordinates are 0..1 over the window, y down.
  return {x * float(_drawable.x) - float(_viewport.x), (1.0f - y) * float(_drawable.y) - float(_viewport.y)};
}

// Only a finger going down may create a number; for other events an unknown finger gives -1.
int SdlInput::FingerIndex(int64_t touch, int64_t finger, bool create) {
  const auto key = std::make_pair(touch, finger);
  if (auto it = _fingers.find(key); it != _fingers.end()) return it->second;
  if (!create) return -1;
  // The lowest number not in use, as touch screens number fingers.
  int id = 0;
  // The map is not ordered by number, so each hit starts the scan again. With 1 and 0 stored in
  // that order, id goes 0, 1, 2 and 2 is free.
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
      // The lifting of a finger may never be reported to a window without focus, which would leave
      // the touch held.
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
      _lastPosition[id] = out.position;
      // The number is freed only after the event is pushed, and the next finger down may take it.
      if (e.type == SDL_FINGERUP) {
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
    case SDL_CONTROLLERDEVICEADDED: {
      SDL_GameController* pad = SDL_GameControllerOpen(e.cdevice.which);
      if (!pad) return Result::None;
      // On arrival, which is a device index; on removal it is an instance id. Storing pads by
      // instance id lets the removal find them.
      const int32_t id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad));
      // SDL reports pads present at start-up once more when the layer opens.
      if (_pads.count(id)) {
        // SDL counts the opens of a controller, so this gives back only the extra one and the
        // stored pad stays usable.
        SDL_GameControllerClose(pad);
        return Result::None;
      }
      _pads[id] = pad;
      input.Push(InputEvent{InputEvent::Type::PadAdded});
      return Result::None;
    }
    case SDL_CONTROLLERDEVICEREMOVED: {
      auto it = _pads.find(e.cdevice.which);
      if (it == _pads.end()) return Result::None;
      SDL_GameControllerClose(it->second);
      _pads.erase(it);
      input.Push(InputEvent{InputEvent::Type::PadRemoved});
      return Result::None;
    }
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP: {
      InputEvent out{e.type == SDL_CONTROLLERBUTTONDOWN ? InputEvent::Type::PadDown : InputEvent::Type::PadUp};
      if (!PadButtonOf(e.cbutton.button, out.padButton)) return Result::None;
      input.Push(out);
      return Result::None;
    }
    case SDL_CONTROLLERAXISMOTION: {
      // No dead zone is applied, so slight stick drift is passed on too. A raw -16384 becomes
      // -0.5.
      InputEvent out{InputEvent::Type::PadMotion};
      if (!PadAxisOf(e.caxis.axis, out.padAxis)) return Result::None;
      // -32768..32767; both ends read as a full push.
      out.value = e.caxis.value < 0 ? e.caxis.value / 32768.0f : e.caxis.value / 32767.0f;
      input.Push(out);
      return Result::None;
    }
    default:
      // Mouse events (those SDL makes from touches included) never reach the
      // game: the mouse arrives as finger events.
      return Result::None;
  }
}

// Once the map is cleared, fingers still on the screen are ignored until they go down again, since
// FingerIndex no longer knows them.
void SdlInput::CancelTouches(Input& input) {
  for (auto& [key, id] : _fingers) {
    InputEvent out{InputEvent::Type::TouchCancel};
    out.fingerId = id;
    out.position = _lastPosition.count(id) ? _lastPosition[id] : glm::vec2(0.0f);
    input.Push(out);
  }
  _fingers.clear();
  _lastPosition.clear();
}

}  // namespace engine
