// quad04: r = 2 + 4*x1 + 2*(x2 + x3 + x4) - (x1^2 + x2^2), single precision;
// the bracketed sums are formed first, the sum of squares subtracted whole.
#include "harness/harness.h"

namespace {

constexpr std::size_t kInputCount = 4;

float evaluate(const evaluators::InputVector& x) {
  const float linear_sum = x(2) + x(3) + x(4);
  const float square_sum = x(1) * x(1) + x(2) * x(2);
  return 2.0f + 4.0f * x(1) + 2.0f * linear_sum - square_sum;
}

}  // namespace

int main() { return evaluators::run_harness(kInputCount, evaluate); }
