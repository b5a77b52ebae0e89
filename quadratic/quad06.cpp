// quad06: r = 0.5*(x1^2 + x4^2 + x5^2) + 1.5*(x3^2 - x5) + (0.25*x2 - 7.5)*x2
// + 10.5*x1 - 3.5*x3 + 2.5*x4 + 10*x6, in double precision on the widened
// x1..x5; 10*x6 is a single-precision product, widened. Rounded to single
// precision once.
#include "harness/harness.h"

namespace {

constexpr std::size_t kInputCount = 6;

float evaluate(const evaluators::InputVector& x) {
  const double x1 = double(x(1));
  const double x2 = double(x(2));
  const double x3 = double(x(3));
  const double x4 = double(x(4));
  const double x5 = double(x(5));
  const double a = 0.5 * (x1 * x1 + x4 * x4 + x5 * x5);
  const double b = 1.5 * (x3 * x3 - x5);
  const double h = (0.25 * x2 - 7.5) * x2;
  return float(a + b + h + 10.5 * x1 - 3.5 * x3 + 2.5 * x4 +
               double(10.0f * x(6)));
}

}  // namespace

int main() { return evaluators::run_harness(kInputCount, evaluate); }
