#pragma once
// SIGTERM and SIGINT (a `kill`, Ctrl-C, a CI cancel) ask the game to stop at the
// end of the frame, the way a quit does: it saves and exits with 128 plus the
// signal's number. A second signal ends it at once.
namespace engine {

// Installs the handlers, and tells SDL to leave them alone.
void CatchStopSignals();
// The signal that asked the game to stop, 0 while none has.
int StopSignal();
// The exit status that tells a caller which signal stopped the run.
inline int ExitStatusForSignal(int signal) { return 128 + signal; }

}  // namespace engine
