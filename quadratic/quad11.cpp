// quad11: r = y1^2 + ... + y6^2 - 0.00393700787401575*(x7 + ... + x12) with
// y_k = 0.00196850393700787*x_k. Each y_k is scaled in double precision and
// rounded to single precision; the squares and their sum are single
// precision. x7..x12 are widened and summed in double precision, the weight
// multiplies that sum, and the difference is rounded to single once.
#include "harness/harness.h"

namespace {

constexpr std::size_t kInputCount = 12;

float scaled(float input) { return float(0.00196850393700787 * double(input)); }

float evaluate(const evaluators::InputVector& x) {
  const float y1 = scaled(x(1));
  const float y2 = scaled(x(2));
  const float y3 = scaled(x(3));
  const float y4 = scaled(x(4));
  const float y5 = scaled(x(5));
  const float y6 = scaled(x(6));
  const float square_sum =
      y1 * y1 + y2 * y2 + y3 * y3 + y4 * y4 + y5 * y5 + y6 * y6;
  const double linear_sum = double(x(7)) + double(x(8)) + double(x(9)) +
                            double(x(10)) + double(x(11)) + double(x(12));
  return float(double(square_sum) - 0.00393700787401575 * linear_sum);
}

}  // namespace

int main() { return evaluators::run_harness(kInputCount, evaluate); }
