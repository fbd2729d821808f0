#!/usr/bin/env bash
# Builds the Debian package, unpacks it into a temporary folder and plays a
# headless game from there. An installed game reads only the assets installed
# with it, so a file the package lacks shows up as an error in the game's log.
# Also checks the desktop entry and the AppStream data.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
export SDL_VIDEODRIVER="${SDL_VIDEODRIVER:-offscreen}"
export SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}"

cmake --preset package >/dev/null
cmake --build --preset package
rm -f build/package/pindrake_*.deb
(cd build/package && cpack -G DEB >/dev/null)
deb=$(ls build/package/pindrake_*.deb)

root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
dpkg-deb -x "$deb" "$root"
fail() { echo "pindrake: package check: $*" >&2; exit 1; }

app_id=org.pindrake.Pindrake
for file in usr/bin/pindrake "usr/share/applications/$app_id.desktop" "usr/share/metainfo/$app_id.metainfo.xml" \
            "usr/share/icons/hicolor/256x256/apps/$app_id.png" usr/share/pindrake/assets/ScoreBoard1.png; do
  [ -e "$root/$file" ] || fail "$file is not in $deb"
done
dpkg-deb -f "$deb" Depends | grep -q libsdl2 || fail "the package does not depend on SDL2"
desktop-file-validate "$root/usr/share/applications/$app_id.desktop"
if command -v appstreamcli >/dev/null; then
  appstreamcli validate --no-net --no-color "$root/usr/share/metainfo/$app_id.metainfo.xml" >/dev/null ||
    appstreamcli validate --no-net --no-color "$root/usr/share/metainfo/$app_id.metainfo.xml"
fi

prefs="$root/prefs"
"$root/usr/bin/pindrake" --headless --seed 1 --prefs "$prefs" --scene main --script examples/single-game.txt \
  2>"$root/log.txt" || fail "the unpacked game failed: $(tail -5 "$root/log.txt")"
if grep -E '^\[(error|exception)\]' "$root/log.txt"; then fail "the unpacked game logged errors"; fi
grep -q '"Number Of Games Played": 1' "$prefs/prefs.json" || fail "the unpacked game recorded no game"
echo "pindrake: $(basename "$deb") ($(du -k "$deb" | cut -f1) KiB) unpacks and plays a game"
