/*
 * Plays input from a text script as if a player had made it. Parse turns each line into one or
 * more timed raw events, expanding taps, swipes and key or button presses into their single parts,
 * and sorts the result by time. Pump then pushes the events that are due into an Input, where they
 * take the same path as other pushed events. To be seen in a given frame, they must be pumped
 * before that frame's Input::BeginFrame.
 */
#include "engine/input/ScriptedInput.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string_view>

#include "engine/BoundedFile.h"
#include "engine/Log.h"
#include "engine/StrictNumbers.h"

namespace engine {

namespace {

bool ParseFloat(const std::string& word, float& out) { return ParseDecimal(word, out); }

// Takes finger numbers only: a value above 9 is refused and out stays unchanged.
bool ParseInt(const std::string& word, int& out) {
  long v = 0;
  if (!ParseDigits(word, v) || v > 9) return false;
  out = static_cast<int>(v);
  return true;
}

InputEvent TouchEvent(InputEvent::Type type, float x, float y, int finger) {
  InputEvent e{type};
  e.position = {x, y};
  e.fingerId = finger;
  return e;
}

// Frames of a scripted gesture are 1/60 s apart, like a phone's touch rate.
constexpr float kGestureStep = 1.0f / 60.0f;

}  // namespace

// Called just before the first pad event is added, with the same time. The sort in Parse is
// stable, so PadAdded stays ahead of it.
void ScriptedInput::ConnectVirtualPad(float time) {
  // The script's pad arrives as a real one does: plugged in, then used.
  if (_padConnected) return;
  _padConnected = true;
  _events.push_back({time, InputEvent{InputEvent::Type::PadAdded}});
}

// Starts afresh each time and stops at the first bad line, returning its number and a message.
// Events of the lines before it are then still in _events, unsorted, so the result has to be
// checked before pumping.
std::optional<ScriptedInput::Error> ScriptedInput::Parse(const std::string& text) {
  _events.clear();
  _padConnected = false;
  _next = 0;
  _quitTime.reset();
  // A byte-order mark some editors put at the start is not part of the first line.
  const std::string_view bom = "\xEF\xBB\xBF";
  std::istringstream lines(text.compare(0, bom.size(), bom) == 0 ? text.substr(bom.size()) : text);
  std::string line;
  int number = 0;
  float lastTime = 0.0f;
  while (std::getline(lines, line)) {
    // Counts blank and comment lines as well, so the number in an error matches what an editor
    // shows.
    ++number;
    if (auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
    std::istringstream words(line);
    std::vector<std::string> w;
    // Splitting on white space also drops the carriage return of Windows line ends.
    for (std::string word; words >> word;) w.push_back(word);
    if (w.empty()) continue;

    float t;
    if (!ParseFloat(w[0], t) || t < 0.0f) return Error{number, "expected a time in seconds, got \"" + Printable(w[0]) + "\""};
    if (t > kLatestTime) return Error{number, "time beyond " + std::to_string(int(kLatestTime)) + " s (a day)"};
    // Equal times are allowed. Only the times written in the script are compared, so a line may
    // fall before the release of an earlier tap or the end of an earlier swipe.
    if (t < lastTime) return Error{number, "times must not go backwards"};
    lastTime = t;
    if (w.size() < 2) return Error{number, "missing event after the time"};
    const std::string& ev = w[1];
    std::vector<float> n;
    // Reads all words from `first` on into n and checks their count. The subtraction cannot wrap,
    // because callers pass 2 and a line with fewer than two words has been refused by now.
    auto numbers = [&](size_t first, size_t count, size_t optional = 0) -> std::optional<Error> {
      const size_t have = w.size() - first;
      if (have < count || have > count + optional) {
        std::string message = "\"";
        message += Printable(ev);
        message += "\" takes ";
        message += std::to_string(count);
        if (optional) message += " to " + std::to_string(count + optional);
        message += " numbers";
        return Error{number, message};
      }
      n.clear();
      for (size_t i = first; i < w.size(); ++i) {
        float v;
        if (!ParseFloat(w[i], v)) return Error{number, "not a number: \"" + Printable(w[i]) + "\""};
        n.push_back(v);
      }
      return std::nullopt;
    };
    // A missing finger means 0. The word is read again here as a whole number, since numbers()
    // would also accept 0.5.
    auto finger = [&](size_t index, int& id) -> std::optional<Error> {
      id = 0;
      if (w.size() > index && !ParseInt(w[index], id)) return Error{number, "finger must be 0-9: \"" + Printable(w[index]) + "\""};
      return std::nullopt;
    };

    if (ev == "down" || ev == "move" || ev == "up") {
      // Two coordinates and an optional finger: in "1.5 down 270 150 2" the finger is word 4,
      // counting from 0.
      if (auto e = numbers(2, 2, 1)) return e;
      int id;
      if (auto e = finger(4, id)) return e;
      const auto type = ev == "down" ? InputEvent::Type::TouchDown
                        : ev == "move" ? InputEvent::Type::TouchMove : InputEvent::Type::TouchUp;
      _events.push_back({t, TouchEvent(type, n[0], n[1], id)});
    } else if (ev == "cancel") {
      if (w.size() > 3) return Error{number, "\"cancel\" takes at most a finger number"};
      int id;
      if (auto e = finger(2, id)) return e;
      // The position is a filler; Input keeps the finger's last place on a cancel.
      _events.push_back({t, TouchEvent(InputEvent::Type::TouchCancel, 0, 0, id)});
    } else if (ev == "tap") {
      if (auto e = numbers(2, 2)) return e;
      _events.push_back({t, TouchEvent(InputEvent::Type::TouchDown, n[0], n[1], 0)});
      // The release comes two gesture frames later, about 0.033 s.
      _events.push_back({t + 2 * kGestureStep, TouchEvent(InputEvent::Type::TouchUp, n[0], n[1], 0)});
    } else if (ev == "swipe") {
      // swipe X0 Y0 X1 Y1 DURATION [BEND]: BEND pushes the middle of the stroke sideways (pixels).
      if (auto e = numbers(2, 5, 1)) return e;
      const float duration = n[4];
      if (duration <= 0.0f) return Error{number, "swipe duration must be positive"};
      // Limits how many events a single line can create, as their number grows with the duration.
      if (duration > kLongestGesture)
        return Error{number, "swipe duration beyond " + std::to_string(int(kLongestGesture)) + " s"};
      const float bend = n.size() > 5 ? n[5] : 0.0f;
      // A swipe of 0.5 s gets 30 steps and so 31 events. At least 2 steps are made, so even the
      // shortest swipe has a move between its down and up.
      const int steps = std::max(2, static_cast<int>(std::round(duration / kGestureStep)));
      const float dx = n[2] - n[0], dy = n[3] - n[1];
      // The lower bound avoids a division by zero when start and end are the same point. The
      // normal is then zero, and a bend has no effect.
      const float len = std::max(1e-3f, std::hypot(dx, dy));
      // For a stroke to the right, from 0,0 to 100,0, the normal is 0,1, so a positive bend pushes
      // it up and a negative one down.
      const float px = -dy / len, py = dx / len;  // left-hand normal of the stroke
      for (int i = 0; i <= steps; ++i) {
        const float s = static_cast<float>(i) / steps;
        // A parabola that is 0 at both ends and reaches the full bend half way: with a bend of 20,
        // s = 0.25 gives 15 and s = 0.5 gives 20. The stroke therefore still starts and ends at
        // the given points.
        const float arc = bend * 4.0f * s * (1.0f - s);
        const float x = n[0] + dx * s + px * arc, y = n[1] + dy * s + py * arc;
        const auto type = i == 0 ? InputEvent::Type::TouchDown
                          : i == steps ? InputEvent::Type::TouchUp : InputEvent::Type::TouchMove;
        _events.push_back({t + duration * s, TouchEvent(type, x, y, 0)});
      }
    } else if (ev == "key" || ev == "keydown" || ev == "keyup") {
      if (w.size() != 3) return Error{number, "\"" + Printable(ev) + "\" takes one key name"};
      Key key;
      if (!Input::KeyFromName(w[2], key)) return Error{number, "unknown key \"" + Printable(w[2]) + "\""};
      // Both "key" and "keydown" start with a press; "key" adds its own release below.
      InputEvent e{ev == "keyup" ? InputEvent::Type::KeyUp : InputEvent::Type::KeyDown};
      e.key = key;
      _events.push_back({t, e});
      if (ev == "key") {
        e.type = InputEvent::Type::KeyUp;
        _events.push_back({t + 2 * kGestureStep, e});
      }
    } else if (ev == "pad" || ev == "paddown" || ev == "padup") {
      if (w.size() != 3) return Error{number, "\"" + Printable(ev) + "\" takes one button name"};
      PadButton button;
      if (!PadState::ButtonFromName(w[2], button)) return Error{number, "unknown pad button \"" + Printable(w[2]) + "\""};
      // Comes after the name check and before the event is added, so the pad is plugged in by the
      // time its button goes down.
      ConnectVirtualPad(t);
      InputEvent e{ev == "padup" ? InputEvent::Type::PadUp : InputEvent::Type::PadDown};
      e.padButton = button;
      _events.push_back({t, e});
      if (ev == "pad") {
        e.type = InputEvent::Type::PadUp;
        _events.push_back({t + 2 * kGestureStep, e});
      }
    } else if (ev == "padaxis") {
      if (w.size() != 4) return Error{number, "\"padaxis\" takes a stick axis and a value"};
      PadAxis axis;
      if (!PadState::AxisFromName(w[2], axis)) return Error{number, "unknown pad axis \"" + Printable(w[2]) + "\""};
      float v;
      // Out of range values are refused here, although PadState::SetAxis would clamp them.
      if (!ParseFloat(w[3], v) || v < -1.0f || v > 1.0f) return Error{number, "axis value must be -1 to 1: \"" + Printable(w[3]) + "\""};
      ConnectVirtualPad(t);
      InputEvent e{InputEvent::Type::PadMotion};
      e.padAxis = axis;
      e.value = v;
      _events.push_back({t, e});
    } else if (ev == "quit") {
      if (w.size() != 2) return Error{number, "\"quit\" takes no values"};
      // The first quit line counts. As times cannot go backwards, it is also the earliest.
      if (!_quitTime) _quitTime = t;
    } else {
      return Error{number, "unknown event \"" + Printable(ev) + "\""};
    }
  }
  // Needed because taps and swipes add events later than the lines after them: a tap at 1.0
  // releases at about 1.033, behind a key line at 1.01. Stable, so events with equal times keep
  // their script order.
  std::stable_sort(_events.begin(), _events.end(), [](const Timed& a, const Timed& b) { return a.time < b.time; });
  return std::nullopt;
}

// On failure, error holds the path and the reason, with the line number added for a script that
// does not parse.
bool ScriptedInput::LoadFile(const std::string& path, std::string& error) {
  std::error_code ec;
  // The error_code form does not throw: a path that cannot be examined counts as no folder here,
  // and the read below reports the trouble.
  if (std::filesystem::is_directory(path, ec)) {
    error = Printable(path) + ": is a folder, not a script";
    return false;
  }
  std::string why;
  const auto text = ReadBoundedFile(path, kScriptFileCap, why);
  if (!text) {
    error = Printable(path) + ": cannot be read (" + why + ")";
    return false;
  }
  if (auto e = Parse(*text)) {
    error = Printable(path) + ":" + std::to_string(e->line) + ": " + e->message;
    return false;
  }
  return true;
}

// Pushes each due event once and in order, moving _next along; Parse sets it back to 0. The small
// margin lets an event through when rounding leaves now just short of its time. After a long gap,
// everything overdue is pushed in one call.
void ScriptedInput::Pump(Input& input, float now) {
  while (_next < _events.size() && _events[_next].time <= now + 1e-6f) input.Push(_events[_next++].event);
}

}  // namespace engine
