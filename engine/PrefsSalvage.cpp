/*
 * Recovers the top-level members of a JSON object whose text does not parse as a whole. A scanner
 * cuts out each key and value by layout alone, and the JSON parser then judges each piece
 * separately, so one bad value costs only its own key. In {"a":1,"b":tru,"c":3}, a and c are kept
 * and b is listed as damaged. Once the layout itself breaks, scanning stops with cutShort set and
 * the members already read stay.
 */
#include "engine/PrefsSalvage.h"

#include <cstddef>
#include <string_view>

#include "engine/Log.h"

namespace engine {

namespace {

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

class MemberScanner {
 public:
  explicit MemberScanner(const std::string& text) : _s(text) {
    if (_s.compare(0, 3, "\xEF\xBB\xBF") == 0) _at = 3;
  }

  void SkipSpace() {
    while (_at < _s.size() && IsSpace(_s[_at])) ++_at;
  }
  bool Take(char c) {
    SkipSpace();
    if (_at >= _s.size() || _s[_at] != c) return false;
    ++_at;
    return true;
  }
  bool Peek(char c) {
    SkipSpace();
    return _at < _s.size() && _s[_at] == c;
  }

  // The raw text of the next value (a string with its quotes, a nested array or
  // object, or a bare token); empty when the layout breaks off.
  std::string_view NextValue() {
    SkipSpace();
    const std::size_t start = _at;
    if (_at >= _s.size()) return {};
    const char first = _s[_at];
    if (first == '"') {
      if (!SkipString()) return {};
    } else if (first == '{' || first == '[') {
      // Both bracket kinds share one count, so a mismatched pair such as [} still ends the value
      // here; the parser rejects it later.
      int depth = 0;
      while (_at < _s.size()) {
        const char c = _s[_at];
        if (c == '"') {
          // Strings are skipped whole so that brackets inside them do not change the depth.
          if (!SkipString()) return {};
          continue;
        }
        ++_at;
        if (c == '{' || c == '[') ++depth;
        if ((c == '}' || c == ']') && --depth == 0) break;
      }
      if (depth != 0) return {};
    } else {
      while (_at < _s.size() && _s[_at] != ',' && _s[_at] != '}' && !IsSpace(_s[_at])) ++_at;
    }
    return std::string_view(_s).substr(start, _at - start);
  }

 private:
  // Past a quoted string, escapes included; false when it never closes.
  bool SkipString() {
    ++_at;
    while (_at < _s.size()) {
      const char c = _s[_at++];
      if (c == '\\') {
        // Steps over the escaped character, so \" does not end the string.
        ++_at;
      } else if (c == '"') {
        return true;
      }
    }
    return false;
  }

  // Held by reference, and the views handed out point into it, so the text must outlive both.
  const std::string& _s;
  std::size_t _at = 0;
};

}  // namespace

SalvagedPrefs SalvagePrefsText(const std::string& text) {
  SalvagedPrefs out;
  MemberScanner scan(text);
  if (!scan.Take('{')) {
    out.cutShort = true;
    return out;
  }
  if (scan.Take('}')) return out;
  for (;;) {
    if (!scan.Peek('"')) {
      out.cutShort = true;
      return out;
    }
    const std::string_view rawKey = scan.NextValue();
    if (rawKey.empty() || !scan.Take(':')) {
      out.cutShort = true;
      return out;
    }
    const std::string_view rawValue = scan.NextValue();
    if (rawValue.empty()) {
      out.cutShort = true;
      return out;
    }
    const auto key = nlohmann::json::parse(rawKey, nullptr, false);
    const auto value = nlohmann::json::parse(rawValue, nullptr, false);
    if (key.is_discarded() || !key.is_string()) {
      // The key passed Peek and SkipString, so it has both quotes and the size minus two cannot
      // wrap.
      out.damagedKeys.push_back(Printable(std::string(rawKey.substr(1, rawKey.size() - 2))));
    } else if (value.is_discarded()) {
      out.damagedKeys.push_back(Printable(key.get<std::string>()));
    } else {
      // A repeated key keeps its last readable value.
      out.values[key.get<std::string>()] = value;
    }
    if (scan.Take(',')) continue;
    // Text after the closing brace is not looked at.
    if (!scan.Take('}')) out.cutShort = true;
    return out;
  }
}

}  // namespace engine
