#pragma once
// A key held down for some frames and let go, through the engine's input queue.
#include "engine/input/Input.h"
#include "support/TestEngine.h"

namespace testing_support {

inline void HoldKey(TestEngine& t, engine::Key key, int frames) {
  t->input.Push({engine::InputEvent::Type::KeyDown, 0, {}, key});
  t.Frames(frames);
  t->input.Push({engine::InputEvent::Type::KeyUp, 0, {}, key});
  t.Frames(2);
}

}  // namespace testing_support
