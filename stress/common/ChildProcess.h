#pragma once
// The game binary run as a child process, its stdout and stderr going to one
// log file, so a run can be waited for with a deadline or killed outright.
#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

namespace stress {

class ChildProcess {
 public:
  // Starts `program` with `arguments` and this process's environment plus
  // `extraEnvironment` ("NAME=value"); started() is false when it could not be.
  ChildProcess(const std::string& program, const std::vector<std::string>& arguments,
               const std::filesystem::path& logFile, const std::vector<std::string>& extraEnvironment = {});
  // A child still running is killed: a failed test leaves no game behind.
  ~ChildProcess();
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  bool started() const { return _pid > 0; }
  // True once the child has ended (then exitCode() and signal() tell how).
  bool Poll();
  // Waits until the child ends or `limit` has passed; true when it ended.
  bool WaitFor(std::chrono::milliseconds limit);
  // SIGKILL, then reaps the child.
  void Kill();

  bool ended() const { return _ended; }
  // The exit status of a child that exited, -1 when a signal ended it.
  int exitCode() const { return _exitCode; }
  // The signal that ended the child, 0 when it exited.
  int signal() const { return _signal; }

 private:
  void Record(int status);

  pid_t _pid = -1;
  bool _ended = false;
  int _exitCode = -1;
  int _signal = 0;
};

// Waits until `text` has appeared `count` times in `logFile` (true), the child
// has ended, or `limit` has passed.
bool WaitForLogText(ChildProcess& child, const std::filesystem::path& logFile, const std::string& text, int count,
                    std::chrono::milliseconds limit);

// The whole of a text file ("" when it cannot be read).
std::string ReadFile(const std::filesystem::path& file);
// A fresh empty folder for one run under the system's temporary folder.
std::filesystem::path FreshFolder(const std::string& name);

}  // namespace stress
