// lin16: r = 100*(x1 + ... + x22) + 10*(x23 + ... + x33), single-precision
// evaluation: each range is summed and multiplied once by its coefficient.
#include "common/input_sums.h"
#include "harness/harness.h"

namespace {

using evaluators::input_sums::single_range_sum;

constexpr std::size_t kInputCount = 33;

float evaluate(const evaluators::InputVector& x) {
  return 100.0f * single_range_sum(x, 1, 22) +
         10.0f * single_range_sum(x, 23, 33);
}

}  // namespace

int main() { return evaluators::run_harness(kInputCount, evaluate); }
