// SDL events to engine input, and the letterbox.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include "engine/input/Input.h"
#include "engine/platform/Letterbox.h"
#include "engine/platform/SdlInput.h"

using namespace engine;

namespace {

// x and y are fractions of the window, with y growing downwards as SDL reports it. The default
// touch device is an ordinary one; SDL_MOUSE_TOUCHID marks a finger that SDL made from the mouse.
SDL_Event Finger(Uint32 type, SDL_FingerID finger, float x, float y, SDL_TouchID touch = 1) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.touchId = touch;
  e.tfinger.fingerId = finger;
  e.tfinger.x = x;
  e.tfinger.y = y;
  return e;
}

// Only the key symbol is filled in, not the scancode, so the tests depend on mapping by symbol.
SDL_Event KeyEvent(Uint32 type, SDL_Keycode key, Uint8 repeat = 0) {
  SDL_Event e{};
  e.type = type;
  e.key.keysym.sym = key;
  e.key.repeat = repeat;
  return e;
}

}  // namespace

TEST(SdlInput, FingersBecomeTouchesInViewportPixelsWithYUp) {
  SdlInput sdl;
  Input input;
  // A window wider than the game: a 1200x960 drawable, the game in a centred 540x960 viewport.
  sdl.SetViewport({1200, 960}, {330, 0, 540, 960});
  // x is 0.5 * 1200 = 600, less the 330 bar on the left. y is 0.25 * 960 = 240 from the top, which
  // is 720 from the bottom.
  sdl.Handle(Finger(SDL_FINGERDOWN, 77, 0.5f, 0.25f), input);
  sdl.Handle(Finger(SDL_FINGERDOWN, 78, 0.3f, 1.0f, SDL_MOUSE_TOUCHID), input);  // the mouse, as a finger
  input.BeginFrame(0.016f);
  ASSERT_EQ(input.touchCount(), 2);
  // SDL's own ids 77 and 78 become small numbers counted from 0.
  EXPECT_EQ(input.GetTouch(0).fingerId, 0);
  EXPECT_EQ(input.GetTouch(0).position, glm::vec2(600 - 330, 720));
  EXPECT_EQ(input.GetTouch(1).fingerId, 1);
  EXPECT_EQ(input.GetTouch(1).position, glm::vec2(360 - 330, 0));

  sdl.Handle(Finger(SDL_FINGERMOTION, 77, 0.5f, 0.5f), input);
  input.BeginFrame(0.016f);
  EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Moved);
  EXPECT_EQ(input.GetTouch(0).position, glm::vec2(270, 480));
  sdl.Handle(Finger(SDL_FINGERUP, 77, 0.5f, 0.5f), input);
  input.BeginFrame(0.016f);
  EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Ended);

  // The freed number is handed out again; an unknown finger's motion is ignored.
  sdl.Handle(Finger(SDL_FINGERMOTION, 99, 0.1f, 0.1f), input);
  sdl.Handle(Finger(SDL_FINGERDOWN, 80, 0.5f, 0.5f), input);
  input.BeginFrame(0.016f);
  input.BeginFrame(0.016f);
  ASSERT_EQ(input.touchCount(), 2);
  // Finger 80 takes the number 0 that finger 77 gave up, yet sits second in the list: a touch's
  // index and its fingerId are separate things.
  EXPECT_EQ(input.GetTouch(1).fingerId, 0);
  EXPECT_EQ(sdl.fingersDown(), 2);

  // Losing focus ends every finger.
  SDL_Event focus{};
  focus.type = SDL_WINDOWEVENT;
  focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
  sdl.Handle(focus, input);
  input.BeginFrame(0.016f);
  EXPECT_EQ(sdl.fingersDown(), 0);
  // Canceled keeps a lost focus apart from a lifted finger, which finishes as Ended.
  for (auto& touch : input.touches()) EXPECT_EQ(touch.phase, TouchPhase::Canceled);
}

TEST(SdlInput, MouseEventsNeverBecomeTouchesAndKeysMap) {
  SdlInput sdl;
  Input input;
  sdl.SetViewport({540, 960}, {0, 0, 540, 960});
  SDL_Event mouse{};
  mouse.type = SDL_MOUSEBUTTONDOWN;
  // Tries a mouse event that SDL made from a touch, then one from a real mouse. Neither may add a
  // touch, as the mouse already arrives as a finger and a press would count twice.
  mouse.button.which = SDL_TOUCH_MOUSEID;
  mouse.button.x = 10;
  mouse.button.y = 10;
  sdl.Handle(mouse, input);
  mouse.button.which = 0;
  sdl.Handle(mouse, input);
  input.BeginFrame(0.016f);
  EXPECT_EQ(input.touchCount(), 0);

  struct Case {
    SDL_Keycode sdl;
    Key key;
  };
  // Escape is listed twice in a row because Android's back button, SDLK_AC_BACK, shares it.
  const Case keys[] = {{SDLK_w, Key::W},         {SDLK_SPACE, Key::Space}, {SDLK_ESCAPE, Key::Escape},
                       {SDLK_AC_BACK, Key::Escape}, {SDLK_LEFT, Key::Left}, {SDLK_RIGHT, Key::Right},
                       {SDLK_UP, Key::Up},       {SDLK_DOWN, Key::Down},   {SDLK_RETURN, Key::Return},
                       {SDLK_a, Key::A},         {SDLK_d, Key::D},         {SDLK_F11, Key::F11}};
  for (const auto& k : keys) {
    sdl.Handle(KeyEvent(SDL_KEYDOWN, k.sdl), input);
    input.BeginFrame(0.016f);
    EXPECT_TRUE(input.GetKeyDown(k.key)) << SDL_GetKeyName(k.sdl);
    // The release lets the next case start with the key up; without it the second Escape would not
    // be a new press.
    sdl.Handle(KeyEvent(SDL_KEYUP, k.sdl), input);
    input.BeginFrame(0.016f);
    EXPECT_FALSE(input.GetKey(k.key));
  }
  // Auto-repeat is not a new press.
  sdl.Handle(KeyEvent(SDL_KEYDOWN, SDLK_SPACE, 1), input);
  input.BeginFrame(0.016f);
  EXPECT_FALSE(input.GetKeyDown(Key::Space));

  SDL_Event quit{};
  quit.type = SDL_QUIT;
  // Quitting is reported through the return value, not through Input.
  EXPECT_EQ(sdl.Handle(quit, input), SdlInput::Result::Quit);
}

TEST(SdlInput, APadPluggedInLaterIsOpenedThroughSdlsMappingsAndReadUntilPulledOut) {
  SdlInput sdl;
  ASSERT_TRUE(sdl.OpenPads()) << SDL_GetError();
  Input input;
  // Runs one frame in the order a change has to travel: SDL reads the devices and queues events,
  // Handle takes them, and BeginFrame makes them visible to the checks.
  auto pump = [&] {
    SDL_GameControllerUpdate();
    for (SDL_Event e; SDL_PollEvent(&e);) sdl.Handle(e, input);
    input.BeginFrame(1.0f / 60.0f);
  };
  pump();
  EXPECT_FALSE(input.pad().connected());
  // A virtual device stands in for the hardware: SDL maps it as a game controller.
  SDL_VirtualJoystickDesc desc{};
  desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
  desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
  // The counts cover SDL's whole controller layout, so its button and axis constants can be used
  // directly as indexes on the virtual device.
  desc.naxes = SDL_CONTROLLER_AXIS_MAX;
  desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
  desc.name = "test pad";
  const int index = SDL_JoystickAttachVirtualEx(&desc);
  ASSERT_GE(index, 0) << SDL_GetError();
  pump();
  ASSERT_TRUE(input.pad().connected());
  EXPECT_EQ(sdl.padsOpen(), 1);
  // SDL finds a joystick by instance id only once it has been opened, so a non-null result also
  // shows that SdlInput opened it.
  SDL_Joystick* stick = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(index));
  ASSERT_NE(stick, nullptr);
  SDL_JoystickSetVirtualButton(stick, SDL_CONTROLLER_BUTTON_B, 1);
  // The lowest 16-bit value has to come out as -1, with SDL's sign kept.
  SDL_JoystickSetVirtualAxis(stick, SDL_CONTROLLER_AXIS_RIGHTY, -32768);
  pump();
  EXPECT_TRUE(input.pad().GetDown(PadButton::B));
  EXPECT_FLOAT_EQ(input.pad().Axis(PadAxis::RightY), -1.0f);
  // B is still held when the device goes, so the release has to come from the disconnection
  // itself.
  SDL_JoystickDetachVirtual(index);
  pump();
  EXPECT_FALSE(input.pad().connected());
  EXPECT_FALSE(input.pad().Get(PadButton::B)) << "a pad pulled out lets go";
  EXPECT_EQ(sdl.padsOpen(), 0);
}

TEST(Letterbox, KeepsTheAspectCentred) {
  struct Case {
    glm::ivec2 area, aspect;
    glm::ivec4 expected;
  };
  // The bars split the spare space evenly: (1200 - 540) / 2 = 330 at the sides and (1200 - 960) /
  // 2 = 120 above and below. An empty area gives an empty viewport.
  const Case cases[] = {
      {{540, 960}, {540, 960}, {0, 0, 540, 960}},      // exact
      {{1080, 1920}, {540, 960}, {0, 0, 1080, 1920}},  // high DPI, same shape
      {{1200, 960}, {540, 960}, {330, 0, 540, 960}},   // too wide: bars left and right
      {{540, 1200}, {540, 960}, {0, 120, 540, 960}},   // too tall: bars top and bottom
      {{0, 0}, {540, 960}, {0, 0, 0, 0}},              // minimised
  };
  for (const auto& c : cases) EXPECT_EQ(FitAspect(c.area, c.aspect), c.expected) << c.area.x << "x" << c.area.y;
}
