#pragma once
#include <deque>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace engine {

// Outside text echoed in a message: cut after `longest` bytes and with control
// bytes (terminal escapes among them) written out as \xNN, so a crafted
// argument or file cannot flood or steer a terminal.
std::string Printable(const std::string& text, size_t longest = 80);

enum class LogType { Log, Warning, Error, Exception };

const char* LogTypeName(LogType type);

struct LogEntry {
  LogType type;
  std::string text;
};

// The diagnostic log. Keeps the latest entries (an on-screen debug view reads
// them), optionally echoes to stderr, and can be captured in tests.
class Log {
 public:
  void Write(LogType type, std::string text);
  void Info(std::string text) { Write(LogType::Log, std::move(text)); }
  void Warning(std::string text) { Write(LogType::Warning, std::move(text)); }
  void Error(std::string text) { Write(LogType::Error, std::move(text)); }
  void Exception(std::string text) { Write(LogType::Exception, std::move(text)); }

  // Echo entries at or above this type to stderr; the game turns this on, tests leave it off.
  void SetEcho(bool on, LogType minimum = LogType::Log) { _echo = on; _echoMinimum = minimum; }

  const std::deque<LogEntry>& Recent() const { return _recent; }
  std::vector<LogEntry> Last(size_t count) const;
  bool Contains(const std::string& fragment) const;
  size_t CountOfType(LogType type) const;
  void Clear() { _recent.clear(); }

  // Listeners hear every entry as it is written. The handle removes one;
  // a listener may remove itself or others while it runs.
  using Listener = std::function<void(const LogEntry&)>;
  int AddListener(Listener listener);
  void RemoveListener(int handle);
  size_t listenerCount() const { return _listeners.size(); }

 private:
  static constexpr size_t kKeep = 4096;
  std::deque<LogEntry> _recent;
  std::vector<std::pair<int, Listener>> _listeners;
  int _nextListener = 1;
  bool _echo = false;
  LogType _echoMinimum = LogType::Log;
};

}  // namespace engine
