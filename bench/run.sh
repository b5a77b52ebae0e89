#!/usr/bin/env bash
# The cost of one run of the heaviest programs of each kind, side by side with
# the file protocol alone for the same N (bench/protocol_baseline.cpp):
#
#   bench/run.sh [--runs R] [program...]
#
# For each program it reports
#   - instructions per run, counted by valgrind's callgrind (repeatable on a
#     busy machine), for the protocol alone, the program and the program
#     linked dynamically;
#   - the median wall time per run over R runs (default 1000), each a fresh
#     process, the three started in turn so that they share the machine's
#     state (bench/run_cost.cpp).
# Every run gets the same N pseudo-random values in [0, 1) with six digits
# after the point and an empty environment. It builds what it needs with
# the release (static) and dynamic presets, prints the table and writes it
# to bench/results/run-cost.md. Nothing here asserts anything.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD

runs=1000
if [ "${1:-}" = "--runs" ]; then
  runs=$2
  shift 2
fi
programs=("$@")
if [ ${#programs[@]} -eq 0 ]; then
  programs=(lin30 quad18 quad24 quad25 quad26 quad28 quad29 quart03 quart05 npoly08)
fi

command -v valgrind >/dev/null || { echo "bench/run.sh needs valgrind" >&2; exit 2; }

input_count() {
  local line
  line=$(grep -m1 '^program ' "tests/cases/$1.cases") ||
    { echo "no case table for $1" >&2; exit 2; }
  echo "${line##* }"
}

declare -A count_of
baselines=()
for p in "${programs[@]}"; do
  count_of[$p]=$(input_count "$p")
  baselines+=("protocol_baseline_${count_of[$p]}")
done

cmake --preset release >/dev/null
cmake --preset dynamic >/dev/null
cmake --build --preset release --target run_cost "${programs[@]}" "${baselines[@]}" >/dev/null
cmake --build --preset dynamic --target "${programs[@]}" >/dev/null
static_bin=$root/build/release/bin
dynamic_bin=$root/build/dynamic/bin
bench_bin=$root/build/release/bench

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Instructions of one run of $1 on the input file $2, in a fresh directory;
# callgrind's profile is kept as $3.
instructions() {
  local dir
  dir=$(mktemp -d "$work/run.XXXXXX")
  cp "$2" "$dir/input.txt"
  (cd "$dir" && env -i "$(command -v valgrind)" --tool=callgrind \
      --callgrind-out-file="$3" "$1" >/dev/null 2>"$dir/valgrind.log")
  [ -f "$dir/output.txt" ] || { echo "$1 wrote no output.txt" >&2; exit 1; }
  awk '/^summary:/ { print $2 }' "$3"
}

# Instructions spent in the program's evaluation function, calls included.
evaluation_instructions() {
  callgrind_annotate --inclusive=yes "$1" 2>/dev/null |
    awk '/\(anonymous namespace\)::evaluate\(/ { gsub(",", "", $1); print $1; exit }'
}

ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.3f", a / b }'; }

rows=()
for p in "${programs[@]}"; do
  n=${count_of[$p]}
  input=$work/input_$n.txt
  [ -f "$input" ] || "$bench_bin/run_cost" input "$n" >"$input"
  baseline=$bench_bin/protocol_baseline_$n

  ir_base=$(instructions "$baseline" "$input" "$work/$p.baseline.out")
  ir_static=$(instructions "$static_bin/$p" "$input" "$work/$p.static.out")
  ir_dynamic=$(instructions "$dynamic_bin/$p" "$input" "$work/$p.dynamic.out")
  ir_evaluation=$(evaluation_instructions "$work/$p.static.out")

  timings=$("$bench_bin/run_cost" time "$runs" "$input" \
    "$baseline" "$static_bin/$p" "$dynamic_bin/$p")
  read -r _ t_base _ _ _ t_static _ _ _ t_dynamic _ _ <<<"$(echo $timings)"

  rows+=("| $p | $n | $ir_base | $ir_static | $(ratio "$ir_static" "$ir_base") | ${ir_evaluation:-?} | $t_base | $t_static | $(ratio "$t_static" "$t_base") | $ir_dynamic | $t_dynamic | $(ratio "$t_dynamic" "$t_static") |")
  echo "measured $p" >&2
done

cpu=$(awk -F': ' '/^model name/ { print $2; exit }' /proc/cpuinfo)
compiler=$(c++ --version | head -n1)
report=$root/bench/results/run-cost.md
mkdir -p "$(dirname "$report")"
{
  echo "# Cost of one run"
  echo
  echo "Measured $(date -u +%Y-%m-%d) by \`bench/run.sh --runs $runs\` on $cpu ($(nproc) cores), $compiler."
  echo
  echo "*Protocol* is the file protocol alone for the same N: open, N reads with"
  echo "\"%f\", open, one write with \"%f\", close, no evaluation, built with the"
  echo "programs' flags and static linking. Instructions are callgrind's count of"
  echo "one run; times are medians over $runs runs of a fresh process, the"
  echo "protocol, the program and the dynamically linked program started in turn."
  echo "*Of which evaluation* is the part of the program's instructions spent in"
  echo "its evaluation function; the rest is the protocol, the harness, and the"
  echo "\"%f\" write of a result that may have more digits than the protocol's"
  echo "write of x1."
  echo "Every run reads the same N pseudo-random values in [0, 1) with six digits"
  echo "after the point, with an empty environment."
  echo
  echo "| program | N | protocol instructions | program instructions | ratio | of which evaluation | protocol µs | program µs | ratio | dynamic instructions | dynamic µs | dynamic / static time |"
  echo "|---|---|---|---|---|---|---|---|---|---|---|---|"
  printf '%s\n' "${rows[@]}"
} >"$report"
cat "$report"
