#pragma once
#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace engine {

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

  using Listener = std::function<void(const LogEntry&)>;
  void AddListener(Listener listener) { _listeners.push_back(std::move(listener)); }

 private:
  static constexpr size_t kKeep = 4096;
  std::deque<LogEntry> _recent;
  std::vector<Listener> _listeners;
  bool _echo = false;
  LogType _echoMinimum = LogType::Log;
};

}  // namespace engine
