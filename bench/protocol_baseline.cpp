// The file protocol alone, for a fixed input count and with no evaluation:
// the floor that a run of an evaluator with the same N cannot go below.
// It opens "input.txt", reads EVALUATORS_BASELINE_INPUTS values with "%f",
// closes it, opens "output.txt", writes the first value with "%f" and
// closes it, with the same messages as the programs.
#include <cstddef>
#include <cstdio>

#ifndef EVALUATORS_BASELINE_INPUTS
#error "EVALUATORS_BASELINE_INPUTS (the input count) must be defined"
#endif

namespace {

constexpr std::size_t kInputCount = EVALUATORS_BASELINE_INPUTS;

}  // namespace

int main() {
  std::FILE* input = std::fopen("input.txt", "rt");
  if (input == nullptr) {
    std::fputs("Can not open the input file!!!", stdout);
    return 0;
  }
  float values[kInputCount] = {};
  for (float& value : values)
    static_cast<void>(std::fscanf(input, "%f", &value));
  std::fclose(input);

  std::FILE* output = std::fopen("output.txt", "wt");
  if (output == nullptr) {
    std::fputs("Can not open the output file!!!", stdout);
    return 0;
  }
  std::fprintf(output, "%f", double(values[0]));
  std::fclose(output);
  return 0;
}
