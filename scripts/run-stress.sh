#!/usr/bin/env bash
# Runs the whole-game stress tests (seeded soak runs and kills during saves)
# against an optimised build: a fast game finishes its scripts sooner, which is
# where timing faults in the tests themselves show. PRESET picks another build.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
preset="${PRESET:-release}"
export SDL_VIDEODRIVER="${SDL_VIDEODRIVER:-offscreen}"
export SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}"
cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset" --target pindrake_soak pindrake_kill
"build/$preset/stress/pindrake_soak"
"build/$preset/stress/pindrake_kill"
