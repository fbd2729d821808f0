#!/usr/bin/env bash
# Builds the site and plays it in Debian's headless Chromium (tests/web):
# pages, touches, a scripted game against the desktop build's score, saves
# across a reload. Screenshots go to build/web/shots (WEB_SHOTS for another folder).
# NATIVE names the desktop build to compare with (default: the debug preset's).
set -euo pipefail
cd "$(dirname "$0")/.."
root="$PWD"
scripts/build-web.sh
native="${NATIVE:-$root/build/debug/app/pindrake}"
if [ ! -x "$native" ]; then
  cmake --preset debug >/dev/null
  cmake --build --preset debug --target pindrake
fi
runner="$root/build/web-test"
mkdir -p "$runner"
cp tests/web/package.json tests/web/browser-test.mjs "$runner/"
[ -d "$runner/node_modules/puppeteer-core" ] && [ -d "$runner/node_modules/pngjs" ] ||
  (cd "$runner" && npm install --no-audit --no-fund --loglevel=error)
shots="${WEB_SHOTS:-$root/build/web/shots}"
node "$runner/browser-test.mjs" "$root/build/web/site" "$native" "$root/examples/single-game.txt" "$shots"
