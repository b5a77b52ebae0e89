// lin12: r = 12.38095238095*(x1 + ... + x21), double-precision evaluation:
// the widened inputs are summed, the sum multiplied once, rounded once.
#include "common/input_sums.h"
#include "harness/harness.h"

namespace {

using evaluators::input_sums::widened_range_sum;

constexpr std::size_t kInputCount = 21;
constexpr double kWeight = 12.38095238095;

float evaluate(const evaluators::InputVector& x) {
  return float(kWeight * widened_range_sum(x, 1, 21));
}

}  // namespace

int main() { return evaluators::run_harness(kInputCount, evaluate); }
