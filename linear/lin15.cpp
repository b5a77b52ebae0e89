// lin15: r = x1 + ... + x24 + 10*(x25 + ... + x32), single-precision
// evaluation: x25..x32 are summed and multiplied once by 10.
#include "harness/harness.h"
#include "linear/input_sums.h"

namespace {

constexpr std::size_t kInputCount = 32;

float evaluate(const evaluators::InputVector& x) {
  const float tens = 10.0f * evaluators::single_range_sum(x, 25, 32);
  return evaluators::single_range_sum(x, 1, 24) + tens;
}

}  // namespace

int main() { return evaluators::run_harness(kInputCount, evaluate); }
