#!/usr/bin/env bash
# Builds the fuzz target of the harness's stream routines (CMake preset
# "fuzz", clang++ with libFuzzer, AddressSanitizer and
# UndefinedBehaviorSanitizer), seeds a fresh corpus with the inputs of the
# case tables and fuzzes for a bounded time.
#
#   tests/fuzz/run.sh [seconds]      default 60
#
# Exits nonzero on any finding (an invariant violated, a crash, a sanitizer
# report, a leak, a timeout or running out of memory) and prints where the
# reproducing input is: build/fuzz/artifacts/. Reproduce one with
#   build/fuzz/fuzz/harness_fuzzer <file>
set -euo pipefail
cd "$(dirname "$0")/../.."

seconds=${1:-60}
if ! [[ $seconds =~ ^[1-9][0-9]*$ ]]; then
  echo "usage: tests/fuzz/run.sh [seconds]" >&2
  exit 2
fi

cmake --preset fuzz >/dev/null
cmake --build --preset fuzz

out=build/fuzz
corpus=$out/corpus
artifacts=$out/artifacts
log=$out/fuzz.log
rm -rf "$corpus" "$artifacts"
mkdir -p "$artifacts"
"$out/fuzz/write_seed_corpus" tests/cases "$corpus"

echo "fuzzing for ${seconds} s; log in $log"
status=0
UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
ASAN_OPTIONS=detect_leaks=1 \
  "$out/fuzz/harness_fuzzer" -max_total_time="$seconds" -timeout=10 \
  -rss_limit_mb=2048 -max_len=8192 -print_final_stats=1 \
  -artifact_prefix="$artifacts/" "$corpus" >"$log" 2>&1 || status=$?

findings=$(find "$artifacts" -type f | sort)
if [ "$status" -ne 0 ] || [ -n "$findings" ]; then
  tail -n 60 "$log"
  echo "FUZZ FINDING: harness_fuzzer exited with status $status"
  for file in $findings; do
    echo "reproducer: $file (run: $out/fuzz/harness_fuzzer $file)"
  done
  exit 1
fi
grep -E '^(Done|stat::)' "$log" || true
echo "fuzz: no finding in ${seconds} s"
