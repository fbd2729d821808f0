/*
 * Stores each entry in a bounded queue, then passes it to the listeners, after an optional echo to
 * stderr. Queries read that same queue, so they cover only what it still holds.
 */
#include "engine/Log.h"

#include <algorithm>
#include <cstdio>

namespace engine {

const char* LogTypeName(LogType type) {
  switch (type) {
    case LogType::Log: return "log";
    case LogType::Warning: return "warning";
    case LogType::Error: return "error";
    case LogType::Exception: return "exception";
  }
  return "log";
}

void Log::Write(LogType type, std::string text) {
  // The comparison relies on LogType being declared from least to most severe.
  if (_echo && type >= _echoMinimum) std::fprintf(stderr, "[%s] %s\n", LogTypeName(type), text.c_str());
  _recent.push_back({type, std::move(text)});
  if (_recent.size() > kKeep) _recent.pop_front();
  if (_listeners.empty()) return;
  // A copy, because a listener may call Clear() or Write(), either of which can drop the stored
  // entry.
  const LogEntry entry = _recent.back();
  const auto listeners = _listeners;  // one may add or remove listeners
  // Walks the copy but checks the live list: a listener removed by an earlier one is skipped, and
  // one added now first hears the next entry.
  for (const auto& [handle, listener] : listeners)
    if (std::any_of(_listeners.begin(), _listeners.end(), [h = handle](const auto& l) { return l.first == h; }))
      listener(entry);
}

int Log::AddListener(Listener listener) {
  _listeners.emplace_back(_nextListener, std::move(listener));
  return _nextListener++;
}

void Log::RemoveListener(int handle) {
  std::erase_if(_listeners, [handle](const auto& l) { return l.first == handle; });
}

std::vector<LogEntry> Log::Last(size_t count) const {
  const size_t n = std::min(count, _recent.size());
  return {_recent.end() - static_cast<std::ptrdiff_t>(n), _recent.end()};
}

bool Log::Contains(const std::string& fragment) const {
  for (auto& e : _recent)
    if (e.text.find(fragment) != std::string::npos) return true;
  return false;
}

size_t Log::CountOfType(LogType type) const {
  size_t n = 0;
  for (auto& e : _recent) n += e.type == type;
  return n;
}

std::string Printable(const std::string& text, size_t longest) {
  static const char* const kHex = "0123456789abcdef";
  std::string out;
  // The limit counts input bytes, so the output can be longer: byte 0x1b becomes the four
  // characters \x1b, from high digit 1 and low digit 11.
  for (size_t i = 0; i < text.size() && i < longest; ++i) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    if (c < 0x20 || c == 0x7f) {
      out += "\\x";
      out += kHex[c >> 4];
      out += kHex[c & 15];
    } else {
      out += char(c);
    }
  }
  if (text.size() > longest) out += "...";
  return out;
}

}  // namespace engine
