#pragma once
#include <cstdint>
#include <map>
#include <utility>

#include <glm/glm.hpp>

union SDL_Event;
struct _SDL_GameController;

namespace engine {

class Input;

// Turns SDL events into engine input (touches, keys, game controllers). Touches come only from SDL finger
// events (the mouse is made to send them too), so a mouse and a touch screen
// take one path; positions become pixels of the game viewport, origin bottom
// left, y up.
class SdlInput {
 public:
  enum class Result { None, Quit, Resized };
  SdlInput() = default;
  SdlInput(const SdlInput&) = delete;
  SdlInput& operator=(const SdlInput&) = delete;
  ~SdlInput();

  // Call before SDL makes its window: mouse as touch, no mouse events from touches.
  static void ConfigureHints();

  // Size of the drawable and the viewport (x, y, w, h) the game shows in it.
  void SetViewport(glm::ivec2 drawable, glm::ivec4 viewport) {
    _drawable = drawable;
    _viewport = viewport;
  }
  Result Handle(const SDL_Event& event, Input& input);
  // Ends every finger still down (focus lost).
  void CancelTouches(Input& input);
  int fingersDown() const { return int(_fingers.size()); }
  // Starts SDL's game-controller layer, with the mapping database SDL carries
  // (and SDL_GAMECONTROLLERCONFIG's additions). Pads present now and those
  // plugged in later arrive as device events. False when SDL refuses.
  bool OpenPads();
  int padsOpen() const { return int(_pads.size()); }

 private:
  glm::vec2 ToPixels(float x, float y) const;
  int FingerIndex(int64_t touch, int64_t finger, bool create);

  glm::ivec2 _drawable{1, 1};
  glm::ivec4 _viewport{0, 0, 1, 1};
  std::map<std::pair<int64_t, int64_t>, int> _fingers;
  std::map<int, glm::vec2> _lastPosition;
  std::map<int32_t, _SDL_GameController*> _pads;  // by joystick instance id
  bool _padLayer = false;
};

}  // namespace engine
