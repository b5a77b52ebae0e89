// quad16: r = 0.0357142857142857 * (x1^2 + ... + x29^2). The squares and
// their sum are single precision; the sum is widened and multiplied once by
// the weight in double precision, then rounded to single precision.
#include "harness/harness.h"

namespace {

constexpr std::size_t kInputCount = 29;

float evaluate(const evaluators::InputVector& x) {
  float square_sum = x(1) * x(1);
  for (std::size_t k = 2; k <= kInputCount; ++k) square_sum += x(k) * x(k);
  return float(0.0357142857142857 * double(square_sum));
}

}  // namespace

int main() { return evaluators::run_harness(kInputCount, evaluate); }
