#!/usr/bin/env bash
# Builds the game for the browser and leaves a complete static site in SITE_DIR
# (default build/web/site, index.html at its root). Installs the toolchain and
# builds the libraries from Debian's sources the first time. JOBS caps the
# parallel compiles (default: the processors there are).
set -euo pipefail
cd "$(dirname "$0")/.."
site="$(realpath -m "${1:-build/web/site}")"
scripts/build-web-deps.sh
export NODE_PATH="${NODE_PATH:-/usr/share/nodejs}"
cmake --preset web >/dev/null
cmake --build --preset web -j "${JOBS:-$(nproc)}"
built="$PWD/build/web/site"
if [ "$site" != "$built" ]; then
  mkdir -p "$site"
  cp -r "$built/." "$site/"
fi
echo "pindrake: the site is in $site"
