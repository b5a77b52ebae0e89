#!/usr/bin/env bash
# Builds the fuzz target of the harness's stream routines (CMake preset
# "fuzz", clang++ with libFuzzer, AddressSanitizer and
# UndefinedBehaviorSanitizer), seeds a fresh corpus with the inputs of the
# case tables and fuzzes for a bounded time or a fixed number of inputs.
#
#   tests/fuzz/run.sh [seconds]      default 60
#   tests/fuzz/run.sh --runs <n>     n inputs per process
#
# Every process has a fixed seed and a corpus folder of its own, reads no
# other process's findings while it runs, and runs without address space
# randomisation (libFuzzer takes compared values, addresses among them, as
# hints for its next inputs), so a run of --runs <n> makes the same inputs
# every time, whatever the machine's speed or load: that is the form CI
# uses. A run bounded by time goes as far as the machine gets.
#
# Exits nonzero on any finding (an invariant violated, a crash, a sanitizer
# report, a leak, a timeout or running out of memory) and prints where the
# reproducing input is (build/fuzz/artifacts/). Reproduce one with
#   build/fuzz/fuzz/harness_fuzzer <file>
set -euo pipefail
cd "$(dirname "$0")/../.."

usage() {
  echo "usage: tests/fuzz/run.sh [seconds | --runs <n>]" >&2
  exit 2
}
if [ "${1:-}" = --runs ]; then
  [ $# -eq 2 ] && [[ $2 =~ ^[1-9][0-9]*$ ]] || usage
  bound=(-runs="$2")
  what="$2 inputs each"
else
  [ $# -le 1 ] || usage
  seconds=${1:-60}
  [[ $seconds =~ ^[1-9][0-9]*$ ]] || usage
  bound=(-max_total_time="$seconds")
  what="${seconds} s"
fi

cmake --preset fuzz >/dev/null
cmake --build --preset fuzz

out=build/fuzz
corpus=$out/corpus
artifacts=$out/artifacts
rm -rf "$corpus" "$out"/corpus-* "$artifacts"
mkdir -p "$artifacts"
"$out/fuzz/write_seed_corpus" tests/cases "$corpus"

# Four independent fuzzer processes, whatever the number of cores, each
# with its own seed, writing what it finds into a folder of its own and
# reading the seeds once (-reload=0), each bounded on its own; libFuzzer's
# fork mode is not used, as it can miss a timeout and run past its time.
# The per-input timeout only catches a hang: an input takes microseconds.
workers=4
fixed_addresses=()
if setarch "$(uname -m)" -R true 2>/dev/null; then
  fixed_addresses=(setarch "$(uname -m)" -R)
else
  echo "note: cannot turn off address space randomisation; inputs may differ from run to run"
fi
echo "fuzzing with $workers processes for $what; logs in $out/fuzz-*.log"
rm -f "$out"/fuzz-*.log
pids=()
for ((i = 1; i <= workers; ++i)); do
  mkdir -p "$out/corpus-$i"
  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ASAN_OPTIONS=detect_leaks=1 \
    "${fixed_addresses[@]}" "$out/fuzz/harness_fuzzer" "${bound[@]}" -seed="$i" -reload=0 -timeout=60 \
    -rss_limit_mb=2048 -max_len=8192 -print_final_stats=1 \
    -artifact_prefix="$artifacts/" "$out/corpus-$i" "$corpus" >"$out/fuzz-$i.log" 2>&1 &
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
echo "fuzz: no finding in $what, $runs inputs run by $workers processes"
