/*
 * Starts a program with posix_spawn and follows it by its process id until waitpid has collected
 * its status. Poll and Kill both hand that status to Record, which sets _ended; from then on
 * neither touches the process id again. The free functions read the child's log and make folders
 * for its files.
 */
#include "stress/common/ChildProcess.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <iterator>
#include <thread>

// POSIX leaves this declaration to the program.
extern char** environ;

namespace stress {

ChildProcess::ChildProcess(const std::string& program, const std::vector<std::string>& arguments,
                           const std::filesystem::path& logFile, const std::vector<std::string>& extraEnvironment) {
  std::vector<std::string> extra = extraEnvironment;
  std::vector<char*> envp;
  for (char** e = environ; *e; ++e) envp.push_back(*e);
  for (auto& e : extra) envp.push_back(e.data());
  envp.push_back(nullptr);
  // argv points into these strings, so the list must be complete before the pointers are taken and
  // must live until the spawn returns.
  std::vector<std::string> words{program};
  words.insert(words.end(), arguments.begin(), arguments.end());
  std::vector<char*> argv;
  for (auto& w : words) argv.push_back(w.data());
  argv.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, logFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  // The actions run in order: stdout has to be the log already when stderr is made its duplicate.
  // Sharing one file offset keeps the two from overwriting each other.
  posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  pid_t pid = -1;
  // The result is an error number, 0 for success; on failure _pid stays -1 and started() is false.
  if (posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), envp.data()) == 0) _pid = pid;
  posix_spawn_file_actions_destroy(&actions);
}

ChildProcess::~ChildProcess() {
  if (started() && !_ended) Kill();
}

void ChildProcess::Record(int status) {
  _ended = true;
  // Just one of the two applies and the other field keeps its default: after SIGKILL, signal() is
  // 9 and exitCode() stays -1.
  if (WIFEXITED(status)) _exitCode = WEXITSTATUS(status);
  if (WIFSIGNALED(status)) _signal = WTERMSIG(status);
}

bool ChildProcess::Poll() {
  if (!started() || _ended) return _ended;
  int status = 0;
  // WNOHANG makes waitpid return 0 while the child still runs, so this never blocks.
  if (::waitpid(_pid, &status, WNOHANG) == _pid) Record(status);
  return _ended;
}

bool ChildProcess::WaitFor(std::chrono::milliseconds limit) {
  const auto deadline = std::chrono::steady_clock::now() + limit;
  while (!Poll()) {
    if (std::chrono::steady_clock::now() >= deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return true;
}

void ChildProcess::Kill() {
  // Without this check a failed start would call kill(-1), which signals every process the user
  // may signal, and a reaped child's id may belong to another process.
  if (!started() || _ended) return;
  ::kill(_pid, SIGKILL);
  int status = 0;
  // A child that exited just before the signal is recorded with its exit code, and signal() stays
  // 0.
  if (::waitpid(_pid, &status, 0) == _pid) Record(status);
}

bool WaitForLogText(ChildProcess& child, const std::filesystem::path& logFile, const std::string& text, int count,
                    std::chrono::milliseconds limit) {
  const auto deadline = std::chrono::steady_clock::now() + limit;
  while (std::chrono::steady_clock::now() < deadline && !child.Poll()) {
    const std::string log = ReadFile(logFile);
    int seen = 0;
    // Each pass counts from the start of the log again, so `count` is a total and not the number
    // of new appearances.
    for (size_t at = log.find(text); at != std::string::npos; at = log.find(text, at + text.size()))
      if (++seen >= count) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  return false;
}

std::string ReadFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

std::filesystem::path FreshFolder(const std::string& name) {
  // The process id keeps test processes running at the same time apart; within one process,
  // reusing a name wipes the earlier folder.
  const auto dir = std::filesystem::temp_directory_path() / ("pindrake-" + name + "-" + std::to_string(::getpid()));
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  return dir;
}

}  // namespace stress
