// The shared run of every evaluator program: floating-point mode, the
// "input.txt" / "output.txt" file protocol, the two failure messages and
// exit status 0. Each program supplies only its input count and one pure
// evaluation function.
#pragma once

#include <cstddef>
#include <cstdio>

#include "common/input_vector.h"
#include "common/require.h"

namespace evaluators {

// The evaluation function of a program: straight-line arithmetic over the
// inputs and the program's constants, no state, no I/O, no failure path.
using EvaluationFunction = float (*)(const InputVector& x);

// The two halves of the file protocol, apart from the files' names, so that
// they can be driven from any stream.
//
// read_inputs: `count` formatted "%f" reads from `input`, one per element,
// none tested; an element whose read fails holds a quiet NaN.
void read_inputs(std::FILE* input, float* values, std::size_t count);

// write_result: the result widened to double precision and written with
// "%f", with nothing before or after it.
void write_result(std::FILE* output, float result);

// The largest input count of any program. The harness keeps the inputs in
// storage of this size on its own stack, so that a run allocates nothing.
inline constexpr std::size_t kLargestInputCount = 410;

// A program's input count, a constant checked when the program is built:
// from 1 to kLargestInputCount.
class InputCount {
 public:
  consteval InputCount(std::size_t count) : count_(count) {
    require(count >= 1 && count <= kLargestInputCount,
            "an input count runs from 1 to kLargestInputCount");
  }
  constexpr std::size_t value() const noexcept { return count_; }

 private:
  std::size_t count_;
};

// Performs one run and returns the exit status 0 for main to return.
// When a file cannot be opened it prints its message and ends the process
// itself, with status 0. An input whose read fails (short, empty or
// non-numeric file) holds a quiet NaN.
int run_harness(InputCount input_count, EvaluationFunction evaluate);

}  // namespace evaluators
