// lin10: r = x1 + ... + x15, single-precision evaluation.
#include "harness/harness.h"
#include "linear/input_sums.h"

namespace {

constexpr std::size_t kInputCount = 15;

float evaluate(const evaluators::InputVector& x) {
  return evaluators::single_range_sum(x, 1, 15);
}

}  // namespace

int main() { return evaluators::run_harness(kInputCount, evaluate); }
