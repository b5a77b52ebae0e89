// quad07: r = 5*(x1^2 + x2^2 + x6) + 10*(x3^2 + x4) + 2*x1 + 3*x2 - 500*x3
// - 4*x5, single precision; each bracketed sum is multiplied once.
#include "harness/harness.h"

namespace {

constexpr std::size_t kInputCount = 6;

float evaluate(const evaluators::InputVector& x) {
  const float a = 5.0f * (x(1) * x(1) + x(2) * x(2) + x(6));
  const float b = 10.0f * (x(3) * x(3) + x(4));
  return a + b + 2.0f * x(1) + 3.0f * x(2) - 500.0f * x(3) - 4.0f * x(5);
}

}  // namespace

int main() { return evaluators::run_harness(kInputCount, evaluate); }
