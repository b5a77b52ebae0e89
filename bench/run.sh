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
# Every program run gets the same N pseudo-random values in [0, 1) with six
# digits after the point, and an empty environment; the protocol gets the
# same values with x1 replaced by the program's result, so that both write
# the same text. It builds what it needs with the release (static) and
# dynamic presets, prints the table and writes it to
# bench/results/run-cost.md. Nothing here asserts anything.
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
  programs=(lin30 quad18 quad24 quad25 quad26 quad28 quad29 quart02 quart03 quart04 quart05 quart06 npoly08)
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

# The text that $1 writes to output.txt for the input file $2.
result_of() {
  local dir
  dir=$(mktemp -d "$work/run.XXXXXX")
  cp "$2" "$dir/input.txt"
  (cd "$dir" && env -i "$1" >/dev/null)
  cat "$dir/output.txt"
}

# Instructions spent in the program's evaluation function, calls included.
evaluation_instructions() {
  callgrind_annotate --inclusive=yes --threshold=100 "$1" 2>/dev/null |
    awk '!found && /\(anonymous namespace\)::evaluate\(/ { gsub(",", "", $1); print $1; found = 1 }'
}

ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.3f", a / b }'; }

rows=()
for p in "${programs[@]}"; do
  n=${count_of[$p]}
  input=$work/input_$n.txt
  [ -f "$input" ] || "$bench_bin/run_cost" input "$n" >"$input"
  baseline=$bench_bin/protocol_baseline_$n

  # The protocol writes its x1. The cost of the "%f" write grows with the
  # digits of the value, so the protocol's x1 is the program's result: both
  # then write the same text.
  result=$(result_of "$static_bin/$p" "$input")
  protocol_input=$work/$p.protocol_input.txt
  { printf '%s ' "$result"; cut -d' ' -f2- "$input"; } >"$protocol_input"

  ir_base=$(instructions "$baseline" "$protocol_input" "$work/$p.baseline.out")
  ir_static=$(instructions "$static_bin/$p" "$input" "$work/$p.static.out")
  ir_dynamic=$(instructions "$dynamic_bin/$p" "$input" "$work/$p.dynamic.out")
  ir_evaluation=$(evaluation_instructions "$work/$p.static.out")

  timings=$("$bench_bin/run_cost" time "$runs" "$protocol_input" "$baseline" \
    "$input" "$static_bin/$p" "$input" "$dynamic_bin/$p")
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
  echo "\"%f\", open, one write of x1 with \"%f\", close, no evaluation, built"
  echo "with the programs' flags and static linking. Every program run reads the"
  echo "same N pseudo-random values in [0, 1) with six digits after the point;"
  echo "the protocol reads them with x1 replaced by the program's result, so that"
  echo "both write the same text (the cost of \"%f\" grows with the digits of the"
  echo "value). Instructions are callgrind's count of one run, and *of which"
  echo "evaluation* the part spent in the program's evaluation function. Times"
  echo "are medians over $runs runs of a fresh process with an empty environment,"
  echo "the protocol, the program and the dynamically linked program started in"
  echo "turn."
  echo
  echo "| program | N | protocol instructions | program instructions | ratio | of which evaluation | protocol µs | program µs | ratio | dynamic instructions | dynamic µs | dynamic / static time |"
  echo "|---|---|---|---|---|---|---|---|---|---|---|---|"
  printf '%s\n' "${rows[@]}"
} >"$report"
cat "$report"
