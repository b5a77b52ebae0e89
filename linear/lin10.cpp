// lin10: r = x1 + ... + x15, single-precision evaluation.
#include "common/input_sums.h"
#include "harness/harness.h"

namespace {

using evaluators::input_sums::single_range_sum;

constexpr std::size_t kInputCount = 15;

float evaluate(const evaluators::InputVector& x) {
  // Both bounds are 1-based and inclusive; the upper one must match kInputCount, or the sum misses
  // inputs.
  return single_range_sum(x, 1, 15);
}

}  // namespace

int main() { return evaluators::run_harness(kInputCount, evaluate); }
