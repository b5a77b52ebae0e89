// lin15: r = x1 + ... + x24 + 10*(x25 + ... + x32), single-precision
// evaluation: x25..x32 are summed and multiplied once by 10.
#include "common/input_sums.h"
#include "harness/harness.h"

namespace {

using evaluators::input_sums::single_range_sum;

constexpr std::size_t kInputCount = 32;

float evaluate(const evaluators::InputVector& x) {
  const float tens = 10.0f * single_range_sum(x, 25, 32);
  return single_range_sum(x, 1, 24) + tens;
}

}  // namespace

int main() { return evaluators::run_harness(kInputCount, evaluate); }
