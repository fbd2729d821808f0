#include "engine/input/ScriptWriter.h"

#include <cstdio>
#include <cstdlib>

namespace engine {

namespace {

// The shortest plain decimal that reads back as this float (never an exponent,
// which scripts refuse).
std::string Exact(float value) {
  // The fewest decimals that read back exactly (the browser build's library
  // has no floating-point to_chars).
  char buffer[64];
  for (int decimals = 0; decimals <= 20; ++decimals) {
    std::snprintf(buffer, sizeof buffer, "%.*f", decimals, double(value));
    if (std::strtof(buffer, nullptr) == value) break;
  }
  return buffer;
}

std::string Finger(int id) { return id == 0 ? std::string() : " " + std::to_string(id); }

}  // namespace

std::string ScriptLine(double time, const InputEvent& event) {
  char stamp[32];
  std::snprintf(stamp, sizeof stamp, "%.3f", time < 0.0 ? 0.0 : time);
  std::string line = stamp;
  const std::string at = " " + Exact(event.position.x) + " " + Exact(event.position.y);
  switch (event.type) {
    case InputEvent::Type::TouchDown: return line + " down" + at + Finger(event.fingerId);
    case InputEvent::Type::TouchMove: return line + " move" + at + Finger(event.fingerId);
    case InputEvent::Type::TouchUp: return line + " up" + at + Finger(event.fingerId);
    case InputEvent::Type::TouchCancel: return line + " cancel" + Finger(event.fingerId);
    case InputEvent::Type::KeyDown: return line + " keydown " + Input::KeyName(event.key);
    case InputEvent::Type::KeyUp: return line + " keyup " + Input::KeyName(event.key);
    case InputEvent::Type::PadDown: return line + " paddown " + PadState::ButtonName(event.padButton);
    case InputEvent::Type::PadUp: return line + " padup " + PadState::ButtonName(event.padButton);
    case InputEvent::Type::PadMotion:
      return line + " padaxis " + PadState::AxisName(event.padAxis) + " " + Exact(event.value);
    // A script's first pad line plugs its pad in.
    case InputEvent::Type::PadAdded:
    case InputEvent::Type::PadRemoved: break;
  }
  return line;
}

}  // namespace engine
