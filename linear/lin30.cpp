// lin30: r = 0.95*sum_{k in A} x_k + 0.05*sum_{k in B} x_k
//          + 0.2*(x281 + ... + x316),
// double-precision evaluation: three sums of widened inputs, each multiplied
// once by its weight, added in double precision and rounded once.
#include "common/input_sums.h"
#include "harness/harness.h"
#include "linear/lin30_sets.h"

namespace {

using evaluators::input_sums::widened_list_sum;
using evaluators::input_sums::widened_range_sum;
using evaluators::lin30::kSetA;
using evaluators::lin30::kSetB;
using evaluators::lin30::kSplitInputs;

constexpr std::size_t kInputCount = 316;
constexpr double kWeightA = 0.95;
constexpr double kWeightB = 0.05;
constexpr double kWeightTail = 0.2;  // x281..x316, the inputs after the split

// clang-format off
float evaluate(const evaluators::InputVector& x) {
  return float(
      kWeightA * widened_list_sum(x, kSetA) +
      kWeightB * widened_list_sum(x, kSetB) +
      kWeightTail * widened_range_sum(x, kSplitInputs + 1, kInputCount));
}
// clang-format on

}  // namespace

int main() { return evaluators::run_harness(kInputCount, evaluate); }
