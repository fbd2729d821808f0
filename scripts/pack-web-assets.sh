#!/usr/bin/env bash
# Packs the game's assets for the browser: SOURCE_ASSETS and GENERATED_ASSETS
# merged into OUT, sounds as Ogg Vorbis and pictures as palette PNGs where that
# keeps them close to the original (pngquant refuses where it cannot).
set -euo pipefail
source_assets="$1" generated="$2" out="$3"
jobs="${JOBS:-$(nproc)}"
rm -rf "$out.tmp"
mkdir -p "$out.tmp"
cp -r "$source_assets/." "$out.tmp/"
cp -r "$generated/." "$out.tmp/"
rm -rf "$out.tmp/AppIcon" "$out.tmp/.stamp"
# Music compresses far more than the effects, which stay short either way.
find "$out.tmp" -name '*.wav' -print0 |
  xargs -0 -P "$jobs" -I{} sh -c 'q=4; case "{}" in */Music/*) q=3;; esac; sox "{}" -C "$q" "${1%.wav}.ogg" && rm "{}"' sh {}
find "$out.tmp" -name '*.png' -print0 |
  xargs -0 -P "$jobs" -n 8 pngquant --quality=80-100 --speed 3 --strip --skip-if-larger --force --ext .png 2>/dev/null || true
rm -rf "$out"
mv "$out.tmp" "$out"
