#!/usr/bin/env bash
# Builds SDL2, SDL2_mixer and Bullet for the browser from Debian's source
# packages, into build/web-deps (its prefix/ is what the web preset links).
# The toolchain's own ports download sources at build time, which a machine
# without general network access cannot do. Run again: finished libraries are
# skipped.
set -euo pipefail
cd "$(dirname "$0")/.."
root="$PWD"
scripts/install-deps.sh --web

deps="$root/build/web-deps"
prefix="$deps/prefix"
mkdir -p "$deps/src" "$prefix/lib" "$prefix/include"
# Debian's toolchain loads its JavaScript parser from Debian's node modules.
export NODE_PATH="${NODE_PATH:-/usr/share/nodejs}"
jobs="${JOBS:-$(nproc)}"

# apt-get source needs a deb-src twin of the binary package sources, from
# either format apt's sources come in.
ensure_source_entries() {
  grep -qsE '^(deb-src |Types:.*deb-src)' /etc/apt/sources.list /etc/apt/sources.list.d/*.list \
    /etc/apt/sources.list.d/*.sources && return
  local sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  local twin
  twin="$(sed -n '/^Types: deb$/,/^$/p' /etc/apt/sources.list.d/debian.sources 2>/dev/null | sed 's/^Types: deb$/Types: deb-src/')"
  if [ -n "$twin" ]; then
    echo "$twin" | $sudo tee /etc/apt/sources.list.d/pindrake-deb-src.sources >/dev/null
  else
    twin="$(grep -hs '^deb ' /etc/apt/sources.list | sed 's/^deb /deb-src /')"
    [ -n "$twin" ] || { echo "pindrake: no Debian package sources to take a deb-src entry from" >&2; exit 1; }
    echo "$twin" | $sudo tee /etc/apt/sources.list.d/pindrake-deb-src.list >/dev/null
  fi
  # A full update: one limited to the new file would forget the binary lists.
  $sudo apt-get -o DPkg::Lock::Timeout=600 update
}

# Unpacks Debian's source of `package` into src/ once; prints the folder.
unpack() {
  local package="$1" dir
  dir="$(find "$deps/src" -maxdepth 1 -mindepth 1 -type d -name "$2" | head -n1)"
  if [ -z "$dir" ]; then
    ensure_source_entries >&2
    (cd "$deps/src" && apt-get source --download-only "$package" >&2 &&
      dpkg-source --no-check -x "$package"_*.dsc >&2)
    dir="$(find "$deps/src" -maxdepth 1 -mindepth 1 -type d -name "$2" | head -n1)"
  fi
  [ -n "$dir" ] || { echo "pindrake: no source for $package" >&2; exit 1; }
  echo "$dir"
}

if [ ! -f "$prefix/lib/libSDL2.a" ]; then
  sdl="$(unpack libsdl2 'libsdl2-2*')"
  emcmake cmake -S "$sdl" -B "$deps/build-sdl2" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DCMAKE_INSTALL_PREFIX="$prefix"
  cmake --build "$deps/build-sdl2" -j "$jobs"
  cmake --install "$deps/build-sdl2"
fi

if [ ! -f "$prefix/lib/libBulletDynamics.a" ]; then
  bullet="$(unpack bullet 'bullet-*')"
  emcmake cmake -S "$bullet" -B "$deps/build-bullet" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DBUILD_SHARED_LIBS=OFF -DBUILD_BULLET2_DEMOS=OFF -DBUILD_CPU_DEMOS=OFF -DBUILD_OPENGL3_DEMOS=OFF \
    -DBUILD_EXTRAS=OFF -DBUILD_UNIT_TESTS=OFF -DBUILD_PYBULLET=OFF -DBUILD_ENET=OFF -DBUILD_CLSOCKET=OFF \
    -DINSTALL_LIBS=ON -DCMAKE_INSTALL_PREFIX="$prefix"
  cmake --build "$deps/build-bullet" -j "$jobs" --target BulletDynamics BulletCollision LinearMath
  mkdir -p "$prefix/include/bullet"
  (cd "$bullet/src" && find . -name '*.h' -exec install -D -m 644 {} "$prefix/include/bullet/{}" \;)
  find "$deps/build-bullet" -name 'lib*.a' \( -name 'libBulletDynamics.a' -o -name 'libBulletCollision.a' \
    -o -name 'libLinearMath.a' \) -exec cp {} "$prefix/lib/" \;
fi

# The mixer's own build asks for the toolchain's SDL2 port; a small target of
# ours over its sources, with Ogg Vorbis through its bundled stb_vorbis, avoids that.
if [ ! -f "$prefix/lib/libSDL2_mixer.a" ]; then
  mixer="$(unpack libsdl2-mixer 'libsdl2-mixer-*')"
  emcmake cmake -S "$root/cmake/web-mixer" -B "$deps/build-mixer" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DMIXER_SOURCE="$mixer" -DSDL2_PREFIX="$prefix" -DCMAKE_INSTALL_PREFIX="$prefix"
  cmake --build "$deps/build-mixer" -j "$jobs"
  cmake --install "$deps/build-mixer"
fi

if [ ! -f "$prefix/lib/libpugixml.a" ]; then
  pugi="$(unpack pugixml 'pugixml-*')"
  emcmake cmake -S "$pugi" -B "$deps/build-pugixml" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DBUILD_SHARED_LIBS=OFF -DPUGIXML_BUILD_TESTS=OFF -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_INSTALL_LIBDIR=lib
  cmake --build "$deps/build-pugixml" -j "$jobs"
  cmake --install "$deps/build-pugixml"
fi
echo "pindrake: web libraries ready in $prefix"
