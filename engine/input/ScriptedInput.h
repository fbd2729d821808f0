#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/input/Input.h"

namespace engine {

// Timed touches, keys and pad input read from a text file, fed into the same queue as
// real input. See the README for the format.
class ScriptedInput {
 public:
  struct Timed {
    float time;
    InputEvent event;
  };
  struct Error {
    int line;
    std::string message;
  };
  // Bounds on a script's clock: a run longer than a day, or one stroke longer
  // than a minute (its points a frame apart), is a mistake, not a test.
  static constexpr float kLatestTime = 86400.0f;
  static constexpr float kLongestGesture = 60.0f;

  // Returns an error for the first bad line.
  std::optional<Error> Parse(const std::string& text);
  // Reads and parses a file; on failure `error` is "FILE:LINE: message" or "FILE: cannot be read".
  bool LoadFile(const std::string& path, std::string& error);

  // Pushes every event due at or before `now` (seconds since the run began).
  void Pump(Input& input, float now);
  bool finished() const { return _next >= _events.size(); }
  float endTime() const { return _events.empty() ? 0.0f : _events.back().time; }
  std::optional<float> quitTime() const { return _quitTime; }
  const std::vector<Timed>& events() const { return _events; }

 private:
  void ConnectVirtualPad(float time);
  std::vector<Timed> _events;
  size_t _next = 0;
  bool _padConnected = false;
  std::optional<float> _quitTime;
};

}  // namespace engine
