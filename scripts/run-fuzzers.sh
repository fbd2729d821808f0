#!/usr/bin/env bash
# Builds the fuzz preset (clang, libFuzzer, address and undefined-behaviour
# sanitizers) and runs each fuzzer for FUZZ_SECONDS (default 60), side by side.
# Each grows its own corpus under build/fuzz/corpus/<name>, seeded from the real
# files; an input that crashes, hangs or breaks a promise is kept under
# build/fuzz/findings/<name>/ and the script exits non-zero.
#   scripts/run-fuzzers.sh                  every fuzzer
#   FUZZ_SECONDS=600 scripts/run-fuzzers.sh font_loader atlas_loader
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${FUZZ_SECONDS:-60}"
names=("$@")
[ ${#names[@]} -gt 0 ] || names=(prefs_loader script_parser string_table font_loader atlas_loader)

scripts/install-deps.sh
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz

out=build/fuzz
pids=()
for name in "${names[@]}"; do
  mkdir -p "$out/corpus/$name" "$out/findings/$name"
  # Ten seconds on one input is a hang. Inputs may grow to 128 KiB, beyond the
  # largest seed, so deep nesting and long lines get tried.
  "$out/fuzz/fuzz_$name" -max_total_time="$seconds" -timeout=10 -max_len=131072 -print_final_stats=1 \
    -artifact_prefix="$out/findings/$name/" "$out/corpus/$name" "$out/fuzz-seeds/$name" \
    >"$out/findings/$name.log" 2>&1 &
  pids+=($!)
done

failures=0
for i in "${!names[@]}"; do
  name="${names[$i]}"
  log="$out/findings/$name.log"
  if wait "${pids[$i]}"; then
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
    echo "fuzz_$name: ${runs:-?} inputs in ${seconds} s, clean"
  else
    failures=$((failures + 1))
    echo "fuzz_$name: FINDING (see $log and $out/findings/$name/)" >&2
    grep -m5 -E "ERROR|runtime error|fuzz finding|SUMMARY" "$log" >&2 || true
  fi
done
echo "fuzzers: $(( ${#names[@]} - failures )) passed, $failures failed"
[ "$failures" -eq 0 ]
