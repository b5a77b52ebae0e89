// quad03: r = 3.5*x1^2 - 35*x1 + 0.5*x2^2 + 3*x2 + 2*x3^2 + 4*x3.
// The weights 3.5 and 0.5 apply in double precision to squares of the
// widened inputs; the integer terms are single-precision values, each
// widened on its own; the sum is double and rounded to single once.
#include "harness/harness.h"

namespace {

constexpr std::size_t kInputCount = 3;

float evaluate(const evaluators::InputVector& x) {
  const double x1 = double(x(1));
  const double x2 = double(x(2));
  const float x3_squared = x(3) * x(3);
  return float(3.5 * (x1 * x1) + double(-35.0f * x(1)) + 0.5 * (x2 * x2) +
               double(3.0f * x(2)) + double(2.0f * x3_squared) +
               double(4.0f * x(3)));
}

}  // namespace

int main() { return evaluators::run_harness(kInputCount, evaluate); }
