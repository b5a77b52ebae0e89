// quad05: r = 4*(x1 + x3^2) + 5*x2 - 3*x3 + x4*(2*x4 - 10), single
// precision; x4's term is nested, without a square of x4.
#include "harness/harness.h"

namespace {

constexpr std::size_t kInputCount = 4;

float evaluate(const evaluators::InputVector& x) {
  const float a = 4.0f * (x(1) + x(3) * x(3));
  const float h = x(4) * (2.0f * x(4) - 10.0f);
  return a + 5.0f * x(2) - 3.0f * x(3) + h;
}

}  // namespace

int main() { return evaluators::run_harness(kInputCount, evaluate); }
