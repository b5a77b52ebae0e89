// quad08: r = 5*(x1^2 + ... + x7^2) + 10*(x8 + x9 + x10) - 20*(x1 + x3)
// - 80*x2 - 50*x4 - 60*x5 - 90*x6, single precision; each bracketed sum is
// multiplied once.
#include "harness/harness.h"

namespace {

constexpr std::size_t kInputCount = 10;

float evaluate(const evaluators::InputVector& x) {
  const float q = x(1) * x(1) + x(2) * x(2) + x(3) * x(3) + x(4) * x(4) +
                  x(5) * x(5) + x(6) * x(6) + x(7) * x(7);
  const float t = x(8) + x(9) + x(10);
  const float u = x(1) + x(3);
  return 5.0f * q + 10.0f * t - 20.0f * u - 80.0f * x(2) - 50.0f * x(4) -
         60.0f * x(5) - 90.0f * x(6);
}

}  // namespace

int main() { return evaluators::run_harness(kInputCount, evaluate); }
