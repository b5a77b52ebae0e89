#include "harness/harness.h"

#include <xmmintrin.h>

#include <cstdio>
#include <cstdlib>
#include <limits>

namespace evaluators {

namespace {

// MXCSR bit 15 (FZ, flush denormal results to zero) and bit 6 (DAZ, read
// denormal operands as zero); every other bit stays as the process found it.
constexpr unsigned int kFlushAndDenormalsAreZero = 0x8040;

[[noreturn]] void fail(const char* message) {
  std::fputs(message, stdout);  // no line end; exit() flushes stdout
  std::exit(0);
}

}  // namespace

void read_inputs(std::FILE* input, float* values, std::size_t count) {
  for (std::size_t k = 0; k < count; ++k) {
    // A read that fails leaves its element untouched: start every element
    // as a quiet NaN so that a truncated or malformed file can never yield
    // a plausible number. The outcome of each read is deliberately not
    // tested.
    values[k] = std::numeric_limits<float>::quiet_NaN();
    static_cast<void>(std::fscanf(input, "%f", &values[k]));
  }
}

void write_result(std::FILE* output, float result) {
  std::fprintf(output, "%f", double(result));
}

int run_harness(InputCount input_count, EvaluationFunction evaluate) {
  _mm_setcsr(_mm_getcsr() | kFlushAndDenormalsAreZero);

  std::FILE* input = std::fopen("input.txt", "rt");
  if (input == nullptr) fail("Can not open the input file!!!");

  const std::size_t count = input_count.value();
  float values[kLargestInputCount];
  read_inputs(input, values, count);
  std::fclose(input);

  std::FILE* output = std::fopen("output.txt", "wt");
  if (output == nullptr) fail("Can not open the output file!!!");

  const float result = evaluate(InputVector(values, count));
  write_result(output, result);
  std::fclose(output);
  return 0;
}

}  // namespace evaluators
