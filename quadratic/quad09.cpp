// quad09: r = (x1 - 1.66666666666667)^2 + 0.2*(x2^2 + x3^2 + ... + x11^2).
// The shift of x1 is done in double precision and rounded to a
// single-precision u, which is squared in single precision; x2..x11 are
// squared in single precision and each square widened before the double
// sum. The weight 0.2 multiplies the finished sum; rounded to single once.
#include "harness/harness.h"

namespace {

constexpr std::size_t kInputCount = 11;

float evaluate(const evaluators::InputVector& x) {
  const float u = float(double(x(1)) - 1.66666666666667);
  const double shifted_square = double(u * u);
  double square_sum = double(x(2) * x(2));
  for (std::size_t k = 3; k <= 11; ++k) square_sum += double(x(k) * x(k));
  return float(shifted_square + 0.2 * square_sum);
}

}  // namespace

int main() { return evaluators::run_harness(kInputCount, evaluate); }
