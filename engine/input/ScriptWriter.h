#pragma once
#include <string>

#include "engine/input/Input.h"

namespace engine {

// One script line (see ScriptedInput) for a raw event at `time` seconds:
// "12.342 down 270.5 150" or "3.008 keyup left". Positions are written so
// that reading them back gives the same floats.
std::string ScriptLine(double time, const InputEvent& event);

}  // namespace engine
