// lin12: r = 12.38095238095*(x1 + ... + x21), double-precision evaluation:
// the widened inputs are summed, the sum multiplied once, rounded once.
#include "harness/harness.h"
#include "linear/input_sums.h"

namespace {

constexpr std::size_t kInputCount = 21;
constexpr double kWeight = 12.38095238095;

float evaluate(const evaluators::InputVector& x) {
  return float(kWeight * evaluators::widened_range_sum(x, 1, 21));
}

}  // namespace

int main() { return evaluators::run_harness(kInputCount, evaluate); }
