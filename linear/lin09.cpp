// lin09: r = 35*x1 + 35*x2 + 6.53333333333333*(x3 + x4 + x6 + x7 + x9 + x10)
//          + 6.7375*(x5 + x8 + x11), mixed-precision evaluation.
//   - 35*x1 and 35*x2 are two single-precision products, added in single
//     precision and widened;
//   - each bracketed sum is formed in double precision and multiplied once;
//   - the three terms are summed in double precision and rounded once.
#include "harness/harness.h"

namespace {

constexpr std::size_t kInputCount = 11;

float evaluate(const evaluators::InputVector& x) {
  const float leading_pair = 35.0f * x(1) + 35.0f * x(2);
  const double first_group = double(x(3)) + double(x(4)) + double(x(6)) +
                             double(x(7)) + double(x(9)) + double(x(10));
  const double second_group = double(x(5)) + double(x(8)) + double(x(11));
  return float(double(leading_pair) + 6.53333333333333 * first_group +
               6.7375 * second_group);
}

}  // namespace

int main() { return evaluators::run_harness(kInputCount, evaluate); }
