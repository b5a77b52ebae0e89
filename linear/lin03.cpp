// lin03: r = 2*x1 + 3*x2 + 1.5*x3 + 2*x4 - 0.5*x5, mixed-precision evaluation.
//   - 2*x1 + 3*x2 is formed in single precision and widened;
//   - 2*x4 is a single-precision product widened by itself;
//   - 1.5*x3 and -0.5*x5 are double-precision products;
//   - the four terms are summed in double precision and rounded once.
#include "harness/harness.h"

namespace {

constexpr std::size_t kInputCount = 5;

float evaluate(const evaluators::InputVector& x) {
  const float leading_pair = 2.0f * x(1) + 3.0f * x(2);
  const float doubled_x4 = 2.0f * x(4);
  return float(double(leading_pair) + 1.5 * double(x(3)) + double(doubled_x4) +
               -0.5 * double(x(5)));
}

}  // namespace

int main() { return evaluators::run_harness(kInputCount, evaluate); }
