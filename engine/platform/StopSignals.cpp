#include "engine/platform/StopSignals.h"

#include <csignal>

#include <SDL2/SDL_hints.h>

namespace engine {

namespace {

// A signal handler can only reach the process: this one flag is the game's
// whole shared state with it.
volatile std::sig_atomic_t stopSignal = 0;

extern "C" void OnStopSignal(int signal) {
  if (stopSignal != 0) {
    std::signal(signal, SIG_DFL);
    std::raise(signal);
    return;
  }
  stopSignal = signal;
}

}  // namespace

void CatchStopSignals() {
  // SDL would otherwise turn these into quit events, which a run that polls no
  // events (offscreen, screenshots) never reads.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  struct sigaction action {};
  action.sa_handler = OnStopSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  sigaction(SIGTERM, &action, nullptr);
  sigaction(SIGINT, &action, nullptr);
}

int StopSignal() { return stopSignal; }

}  // namespace engine
