// lin06: r = 1.8*(x1 + x2) + x3 + 1.2*x4 + 7*x5 - 11*x6 + 3.5*x7 + x8 + 1.5*x9,
// mixed-precision evaluation.
//   - 7*x5 and -11*x6 are single-precision products, each widened by itself;
//   - x1 + x2 is summed in double precision and multiplied once by 1.8;
//   - 1.2*x4, 3.5*x7 and 1.5*x9 are double-precision products;
//   - all terms are summed in double precision and rounded once.
#include "harness/harness.h"

namespace {

constexpr std::size_t kInputCount = 9;

float evaluate(const evaluators::InputVector& x) {
  const float seven_x5 = 7.0f * x(5);
  const float minus_eleven_x6 = -11.0f * x(6);
  return float(1.8 * (double(x(1)) + double(x(2))) + double(x(3)) +
               1.2 * double(x(4)) + double(seven_x5) + double(minus_eleven_x6) +
               3.5 * double(x(7)) + double(x(8)) + 1.5 * double(x(9)));
}

}  // namespace

int main() { return evaluators::run_harness(kInputCount, evaluate); }
