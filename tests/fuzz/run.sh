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
# reproducing input is (build/fuzz/artifacts/). Reproduce one with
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
rm -rf "$corpus" "$artifacts"
mkdir -p "$artifacts"
"$out/fuzz/write_seed_corpus" tests/cases "$corpus"

# Several independent fuzzer processes on one corpus, each bounded by the
# time and by the per-input timeout on its own; libFuzzer's fork mode is not
# used, as it can miss a timeout and run past its time.
workers=$(nproc)
[ "$workers" -gt 4 ] && workers=4
echo "fuzzing with $workers processes for ${seconds} s; logs in $out/fuzz-*.log"
rm -f "$out"/fuzz-*.log
pids=()
for ((i = 1; i <= workers; ++i)); do
  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ASAN_OPTIONS=detect_leaks=1 \
    "$out/fuzz/harness_fuzzer" -max_total_time="$seconds" -timeout=10 \
    -rss_limit_mb=2048 -max_len=8192 -print_final_stats=1 \
    -artifact_prefix="$artifacts/" "$corpus" >"$out/fuzz-$i.log" 2>&1 &
  pids+=($!)
done
failed=()
for ((i = 1; i <= workers; ++i)); do
  status=0
  wait "${pids[i - 1]}" || status=$?
  [ "$status" -eq 0 ] || failed+=("$i:$status")
done

findings=$(find "$artifacts" -type f | sort)
if [ ${#failed[@]} -gt 0 ] || [ -n "$findings" ]; then
  for entry in "${failed[@]}"; do
    i=${entry%%:*}
    echo "---- process $i exited with status ${entry#*:}; end of $out/fuzz-$i.log:"
    tail -n 60 "$out/fuzz-$i.log"
  done
  echo "FUZZ FINDING"
  for file in $findings; do
    echo "reproducer: $file (run: $out/fuzz/harness_fuzzer $file)"
  done
  exit 1
fi
runs=0
for ((i = 1; i <= workers; ++i)); do
  n=$(sed -n 's/^stat::number_of_executed_units: *//p' "$out/fuzz-$i.log")
  runs=$((runs + ${n:-0}))
done
echo "fuzz: no finding in ${seconds} s, $runs inputs run by $workers processes"
