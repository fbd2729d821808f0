#!/usr/bin/env bash
# Installs the Debian packages Pindrake needs to build, test and run.
# Safe to run again: packages already present are skipped. With --web, also
# what the browser build and its test need.
set -euo pipefail

PACKAGES=(
  build-essential cmake ninja-build pkg-config git
  libsdl2-dev libsdl2-mixer-dev
  libbullet-dev
  libgles-dev libegl-dev libegl-mesa0 libgl1-mesa-dri
  libglm-dev nlohmann-json3-dev libpugixml-dev libstb-dev
  libfreetype-dev fonts-dejavu-core fonts-droid-fallback fonts-nanum
  libgtest-dev libgmock-dev libbenchmark-dev
  clang libclang-rt-dev
  sox
  dpkg-dev desktop-file-utils appstream
)
# The browser build: the toolchain, apt-get source's unpacker, a headless browser
# and node with npm for the test, and the picture encoders the site is packed with.
WEB_PACKAGES=(emscripten dpkg-dev chromium nodejs pngquant python3-pil)
# A node from elsewhere brings its own npm; Debian's would not fit it.
command -v npm >/dev/null 2>&1 || WEB_PACKAGES+=(npm)
if [ "${1:-}" = "--web" ]; then
  PACKAGES+=("${WEB_PACKAGES[@]}")
fi

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "pindrake: installing missing packages: ${missing[*]}"
SUDO=""
if [ "$(id -u)" -ne 0 ]; then
  if command -v sudo >/dev/null 2>&1; then
    SUDO="sudo"
  else
    echo "pindrake: these Debian packages are needed and I am not root (no sudo): ${missing[*]}" >&2
    echo "pindrake: run as root: apt-get install -y ${missing[*]}" >&2
    exit 1
  fi
fi

export DEBIAN_FRONTEND=noninteractive
if ! $SUDO apt-get -o DPkg::Lock::Timeout=600 install -y --no-install-recommends "${missing[@]}"; then
  $SUDO apt-get -o DPkg::Lock::Timeout=600 update
  $SUDO apt-get -o DPkg::Lock::Timeout=600 install -y --no-install-recommends "${missing[@]}" || {
    echo "pindrake: could not install: ${missing[*]}" >&2
    exit 1
  }
fi
